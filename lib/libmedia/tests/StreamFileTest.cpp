/*
 * Runs the file streams on real files in a temporary folder: reading, seeking, overwriting, the
 * texts of errors, and what a second opening may do while the first is still open. The fixture
 * folder gives Linux paths, and WindowsPath turns them into the form that the factories take.
 */
#include <libmedia/IStreamWrite.h>

#include <libmedia/ExceptionWriteOutputFile.h>

#include "MediaFixtures.h"

#include <win32/path.h>

#include <gtest/gtest.h>

using namespace libmedia;

namespace {

std::wstring WindowsPath(const fixtures::CTempFolder& folder, const std::string& name)
{
    return win32::FromLinuxPath(folder.Path(name));
}

} // namespace

TEST(CStreamFileTest, ReadsSeeksAndReportsTheEnd)
{
    fixtures::CTempFolder folder;
    fixtures::WriteText(folder.Path("data.bin"), "0123456789");
    auto stream = CreateStreamFile(WindowsPath(folder, "data.bin"));
    EXPECT_EQ(stream->GetSize(), 10);

    char buffer[16] = {};
    EXPECT_EQ(stream->Read(buffer, 0), 0u);
    EXPECT_EQ(stream->GetPosition(), 0);
    EXPECT_EQ(stream->Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    stream->Seek(7);
    // Only three bytes are left after position 7, so the read is short. At the end a read returns
    // 0 instead of failing.
    EXPECT_EQ(stream->Read(buffer, 16), 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_EQ(stream->Read(buffer, 16), 0u);
    // Seeking past the end is allowed, and a read there neither fails nor moves the position.
    stream->Seek(100);
    EXPECT_EQ(stream->Read(buffer, 16), 0u);
    EXPECT_EQ(stream->GetPosition(), 100);

    fixtures::ExpectMediaError([&] { stream->Seek(-1); }, "invalid seek pos");
    // 2^32 is the first size that a 32-bit byte count cannot hold.
    fixtures::ExpectMediaError([&] { stream->Read(buffer, 0x100000000ull); }, "invalid read size");
    // A failed call leaves the stream usable.
    stream->Seek(1);
    EXPECT_EQ(stream->Read(buffer, 1), 1u);
    EXPECT_EQ(buffer[0], '1');
}

TEST(CStreamFileTest, WritesIntoAnEmptiedFile)
{
    fixtures::CTempFolder folder;
    fixtures::WriteText(folder.Path("out.wav"), "old contents");
    auto stream = CreateStreamFileWrite(WindowsPath(folder, "out.wav"));
    // The file held text before, so size 0 shows that opening it for writing emptied it.
    EXPECT_EQ(stream->GetSize(), 0);
    EXPECT_EQ(stream->Write("abcdef", 6), 6u);
    EXPECT_EQ(stream->Write("", 0), 0u);
    stream->Seek(2);
    // Overwrites two bytes in place, so the size stays 6 instead of growing to 8.
    EXPECT_EQ(stream->Write("XY", 2), 2u);
    EXPECT_EQ(stream->GetSize(), 6);
    stream->Seek(0);
    char buffer[8] = {};
    // A stream opened for writing can be read as well.
    EXPECT_EQ(stream->Read(buffer, 8), 6u);
    EXPECT_EQ(std::string(buffer, 6), "abXYef");
    fixtures::ExpectMediaError([&] { stream->Write(buffer, 0x100000000ull); }, "invalid write size");
}

TEST(CStreamFileTest, OpeningFailsWithTheStepsText)
{
    fixtures::CTempFolder folder;
    fixtures::ExpectMediaError([&] { CreateStreamFile(WindowsPath(folder, "missing.wav")); }, "open file");
    // The folder "missing" does not exist and is not created for the caller. The same opening is
    // tried twice, once for the type of the exception and once for its text.
    EXPECT_THROW(CreateStreamFileWrite(WindowsPath(folder, "missing/out.wav")), CExceptionWriteOutputFile);
    fixtures::ExpectMediaError([&] { CreateStreamFileWrite(WindowsPath(folder, "missing/out.wav")); }, "create file");
}

TEST(CStreamFileTest, AnOpenFileMayBeReadButNotWrittenByOthers)
{
    fixtures::CTempFolder folder;
    fixtures::WriteText(folder.Path("talk.wav"), "RIFF");
    const std::wstring path = WindowsPath(folder, "talk.wav");
    auto reader = CreateStreamFile(path);
    // The second reader is a temporary that closes at the end of this statement, so `reader` alone
    // holds the file when writing is tried next.
    EXPECT_NO_THROW(CreateStreamFile(path));
    EXPECT_THROW(CreateStreamFileWrite(path), CExceptionWriteOutputFile);
    // Writing becomes possible only once the open reader has been released.
    reader.reset();
    EXPECT_NO_THROW(CreateStreamFileWrite(path));
}
