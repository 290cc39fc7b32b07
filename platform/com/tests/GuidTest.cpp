/*
 * Checks GUID parsing at compile time, formatting to text, and the creation of random GUIDs.
 */
#include <com/combase.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr GUID kSample = com::MakeGuid("0123ABCD-4567-89EF-0A1B-2C3D4E5F6071");

TEST(GuidTest, MakeGuidReadsTheRegistryForm)
{
    static_assert(kSample.Data1 == 0x0123ABCDu && kSample.Data2 == 0x4567 && kSample.Data3 == 0x89EF);
    static_assert(kSample.Data4[0] == 0x0A && kSample.Data4[1] == 0x1B && kSample.Data4[7] == 0x71);
    EXPECT_TRUE(IsEqualGUID(__uuidof(IUnknown), com::MakeGuid("00000000-0000-0000-C000-000000000046")));
}

TEST(GuidTest, StringFromGuid2GivesBracedUpperCaseText)
{
    // The braced form has 38 characters, and the NUL makes 39. One element less gives 0 instead of
    // a shortened text.
    wchar_t text[39];
    EXPECT_EQ(StringFromGUID2(kSample, text, 39), 39);
    EXPECT_EQ(std::wstring(text), L"{0123ABCD-4567-89EF-0A1B-2C3D4E5F6071}");
    EXPECT_EQ(StringFromGUID2(kSample, text, 38), 0);
}

TEST(GuidTest, CoCreateGuidGivesDistinctVersion4Guids)
{
    GUID first{};
    GUID second{};
    ASSERT_EQ(CoCreateGuid(&first), S_OK);
    ASSERT_EQ(CoCreateGuid(&second), S_OK);
    EXPECT_NE(first, second);
    // The top four bits of Data3 hold the version, and the top two bits of Data4[0] hold the
    // variant, binary 10.
    EXPECT_EQ(first.Data3 >> 12, 4);
    EXPECT_EQ(first.Data4[0] & 0xC0, 0x80);
}

} // namespace
