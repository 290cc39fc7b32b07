/*
 * Checks the hexadecimal SHA-1 digest of byte strings against known values, and that wide text is
 * converted to UTF-8 before it is hashed.
 */
#include <dvkutils/sha1.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Sha1Test, GivesThePublishedDigests)
{
    struct Case {
        std::string data;
        const char* digest;
    };
    // The 56-byte text leaves too little room for the padding in its 64-byte block and needs a
    // second one. The explicit length of 3 in the last row keeps the null inside the data.
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {std::string("a\0b", 3), "4a3dec2d1f8245280855c42db0ee4239f917fdb8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sha1HexDigest(c.data), c.digest) << c.data.size();
}

TEST(Sha1Test, WideTextIsHashedAsUtf8)
{
    EXPECT_EQ(Sha1HexDigestWide(L"abc"), L"a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha1HexDigestWide(L""), L"da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // Two bytes for the e with acute accent, three for the euro sign.
    EXPECT_EQ(Sha1HexDigestWide(L"caf\u00E9 \u20AC"), L"eea15cde5befe4b0b0a1e9f36571e0e676aec3a6");
    // The text is hashed as it stands, so two spellings of one path give different digests.
    EXPECT_NE(Sha1HexDigestWide(L"C:\\Talk.pptx"), Sha1HexDigestWide(L"c:\\talk.pptx"));
    EXPECT_NE(Sha1HexDigestWide(L"C:\\Talk.pptx"), Sha1HexDigestWide(L"C:/Talk.pptx"));
}

} // namespace
