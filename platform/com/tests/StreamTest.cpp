/*
 * Checks a stream laid over a global memory block: reading, seeking, growing, and who frees the
 * block. The flag given to CreateStreamOnHGlobal decides the last point, so one test keeps the
 * block after the stream is gone and the other sees it freed.
 */
#include <com/stream.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

LARGE_INTEGER Offset(LONGLONG value)
{
    LARGE_INTEGER offset;
    offset.QuadPart = value;
    return offset;
}

TEST(HGlobalStreamTest, ReadsSeeksAndGrowsTheBlock)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 5);
    // A movable block has no fixed address until it is locked, so the text is written between lock
    // and unlock.
    std::memcpy(GlobalLock(block), "hello", 5);
    GlobalUnlock(block);
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(block, FALSE, &stream), S_OK);
    char buffer[8] = {};
    ULONG read = 0;
    EXPECT_EQ(stream->Read(buffer, 3, &read), S_OK);
    EXPECT_EQ(std::string(buffer, read), "hel");
    EXPECT_EQ(stream->Read(buffer, 8, &read), S_FALSE) << "fewer bytes than asked";
    EXPECT_EQ(std::string(buffer, read), "lo");

    ULARGE_INTEGER position{};
    // One byte before the end of five is position 4. The two bytes written there replace the "o"
    // and add one more, giving size 6 and the text "hell!!".
    EXPECT_EQ(stream->Seek(Offset(-1), STREAM_SEEK_END, &position), S_OK);
    EXPECT_EQ(position.QuadPart, 4u);
    EXPECT_EQ(stream->Write("!!", 2, nullptr), S_OK);
    STATSTG stat{};
    stream->Stat(&stat, STATFLAG_NONAME);
    EXPECT_EQ(stat.cbSize.QuadPart, 6u);
    EXPECT_EQ(stream->Seek(Offset(-1), STREAM_SEEK_SET, nullptr), STG_E_INVALIDFUNCTION);

    HGLOBAL same = nullptr;
    EXPECT_EQ(GetHGlobalFromStream(stream, &same), S_OK);
    EXPECT_EQ(same, block);
    stream->Release();
    EXPECT_EQ(std::string(static_cast<char*>(GlobalLock(block)), 6), "hell!!") << "the block outlives the stream";
    GlobalUnlock(block);
    // The stream was created with FALSE, so the block still belongs to the test.
    GlobalFree(block);
}

TEST(HGlobalStreamTest, DeleteOnReleaseFreesTheBlockWithTheLastReference)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 3);
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(block, TRUE, &stream), S_OK);
    stream->AddRef();
    stream->Release();
    // One reference remains after this pair of calls, so the block must still have its size.
    EXPECT_EQ(GlobalSize(block), 3u);
    stream->Release();
    EXPECT_EQ(GlobalSize(block), 0u) << "freed";
    EXPECT_EQ(CreateStreamOnHGlobal(block, TRUE, &stream), E_INVALIDARG);
    EXPECT_EQ(stream, nullptr);
}

} // namespace
