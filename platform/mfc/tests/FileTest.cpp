/*
 * Exercises CFile on a scratch folder: the open modes, the file position, and the two ways a
 * failed open is reported.
 */
#include <mfc/file.h>

#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

namespace {

TEST(CFileTest, WritesSeeksAndReadsBack)
{
    win32_testing::ScratchFolder folder;
    const std::wstring path = folder.Path(L"data.bin");
    {
        // The block's end destroys the object and closes the file before it is opened again below.
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeReadWrite | CFile::modeCreate | CFile::shareDenyNone));
        file.Write("abcdef", 6);
        EXPECT_EQ(file.GetLength(), 6u);
        EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
        char two[2] = {};
        EXPECT_EQ(file.Read(two, 2), 2u);
        EXPECT_EQ(std::string(two, 2), "cd");
        EXPECT_EQ(file.SeekToEnd(), 6u);
        char none = 0;
        // Reading at the end gives a count of 0 and no exception.
        EXPECT_EQ(file.Read(&none, 1), 0u);
    }
    // Opening with create but without truncation keeps the bytes.
    CFile file(path.c_str(), CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate);
    EXPECT_EQ(file.GetLength(), 6u);
    file.Close();
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
    // Without modeNoTruncate, modeCreate empties the existing file.
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeWrite | CFile::modeCreate));
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(CFileTest, OpenFailuresNameTheirCause)
{
    win32_testing::ScratchFolder folder;
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(folder.Path(L"missing.bin").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    // A constructor has no result to return, so the failure arrives as an exception.
    EXPECT_THROW(CFile(folder.Path(L"missing.bin").c_str(), CFile::modeRead), CFileException);

    CFile exclusive;
    // This object stays open during the next attempt, which is what makes that attempt fail.
    ASSERT_TRUE(
        exclusive.Open(folder.Path(L"x.bin").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
    EXPECT_FALSE(file.Open(folder.Path(L"x.bin").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
}

} // namespace
