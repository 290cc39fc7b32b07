/*
 * Pins down the conversions between UTF-8 and wide text, the string comparison and the case
 * mapping. A wchar_t is expected to hold a whole code point, so U+1F600 is one element and not a
 * surrogate pair. ToWide and ToNarrow call the converter twice, first to measure and then to fill.
 * The failure tests read GetLastError straight after the failing call, before another call can
 * replace the code.
 */
#include <win32/text.h>

#include <win32/error.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The length is passed explicitly, so the result holds no terminator. A failed conversion measures
// 0 and comes back as an empty string; empty input ends the same way, since a length of 0 is
// refused.
std::wstring ToWide(const std::string& bytes, DWORD flags = 0)
{
    const int size = MultiByteToWideChar(CP_UTF8, flags, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, flags, bytes.data(), static_cast<int>(bytes.size()), out.data(), size);
    return out;
}

std::string ToNarrow(const std::wstring& text, UINT codePage = CP_UTF8)
{
    const int size =
        WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    if (size > 0)
        WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                            nullptr);
    return out;
}

TEST(MultiByteToWideCharTest, DecodesUtf8AndReplacesInvalidSequences)
{
    struct Case {
        std::string bytes;
        std::wstring expected;
    };
    // A valid case by hand: E2 82 AC carries the bits 2, 02 and 2C, and 0x2000 + 0x80 + 0x2C is
    // U+20AC. For bad input the count of U+FFFD matters: C0 AF and ED A0 80 give one for each
    // byte, while the cut-off but so far valid prefix E2 82 gives a single one.
    const Case cases[] = {
        {"abc", L"abc"},
        {"\xC3\xA9t\xC3\xA9", L"\u00E9t\u00E9"},
        {"\xE2\x82\xAC", L"\u20AC"},
        {"\xF0\x9F\x98\x80", std::wstring(1, static_cast<wchar_t>(0x1F600))},
        {"a\xFFz", L"a\uFFFDz"}, // a byte that never starts a character
        {"\xC0\xAF", L"\uFFFD\uFFFD"}, // overlong form
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"}, // an encoded surrogate
        {"\xE2\x82", L"\uFFFD"}, // truncated at the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToWide(c.bytes), c.expected) << c.bytes;
}

TEST(MultiByteToWideCharTest, MinusOneLengthConvertsTheTerminator)
{
    // The third element starts as x, so the buffer reads back as "ab" only if the terminator was
    // really written over it.
    wchar_t buffer[8] = {L'x', L'x', L'x', L'x'};
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "ab", -1, nullptr, 0), 3);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "ab", -1, buffer, 8), 3);
    EXPECT_EQ(std::wstring(buffer), L"ab");
}

TEST(MultiByteToWideCharTest, FailuresReturnZeroWithTheLastError)
{
    wchar_t small[2];
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 3, small, 2), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // The same kind of stray byte that is replaced by U+FFFD without the flag makes the whole call
    // fail with it, even when only measuring.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "a", 1, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a", 0, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// A lone surrogate and a value above 0x10FFFF have no UTF-8 form and become a question mark. A
// proper pair is joined first: 0x10000 + (0x3D << 10) + 0x200 is 0x1F600, which takes four bytes.
TEST(WideCharToMultiByteTest, EncodesAndReplacesWhatUtf8CannotHold)
{
    EXPECT_EQ(ToNarrow(L"\u00E9\u20AC"), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(ToNarrow(std::wstring(1, static_cast<wchar_t>(0x1F600))), "\xF0\x9F\x98\x80");
    EXPECT_EQ(ToNarrow(std::wstring{L'a', static_cast<wchar_t>(0xD800), L'b'}, CP_ACP), "a?b");
    EXPECT_EQ(ToNarrow(std::wstring(1, static_cast<wchar_t>(0x110000))), "?");
    // A UTF-16 pair held in two elements is one character.
    EXPECT_EQ(ToNarrow(std::wstring{static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)}), "\xF0\x9F\x98\x80");
}

TEST(WideCharToMultiByteTest, Utf8RefusesADefaultCharacter)
{
    BOOL used = FALSE;
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"a", 1, nullptr, 0, "?", &used), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    char small[1];
    // U+00E9 needs two bytes, C3 A9, and the buffer has room for one.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"\u00E9", 1, small, 1, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(CompareStringWTest, ComparesWithAndWithoutCase)
{
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        DWORD flags;
        int expected;
    };
    // Without the flag the order follows the character codes: a is 0x61 and A is 0x41, so "abc" is
    // the greater. When one string is a prefix of the other, the shorter is the lesser.
    const Case cases[] = {
        {L"abc", L"ABC", NORM_IGNORECASE, CSTR_EQUAL},
        {L"\u00C9T\u00C9", L"\u00E9t\u00E9", NORM_IGNORECASE, CSTR_EQUAL},
        {L"abc", L"ABC", 0, CSTR_GREATER_THAN},
        {L"ab", L"abc", NORM_IGNORECASE, CSTR_LESS_THAN},
        {L"b", L"A", NORM_IGNORECASE, CSTR_GREATER_THAN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareStringW(LOCALE_SYSTEM_DEFAULT, c.flags, c.a, -1, c.b, -1), c.expected) << c.a;
}

TEST(CaseTest, FoldAndUpperCaseReachBeyondAscii)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* folded;
        const wchar_t* upper;
    };
    const Case cases[] = {
        {L"Tests.Counter", L"tests.counter", L"TESTS.COUNTER"},
        {L"Caf\u00C9 d\u00E9j\u00E0", L"caf\u00E9 d\u00E9j\u00E0", L"CAF\u00C9 D\u00C9J\u00C0"}, // Latin-1
        {L"\u0394\u03B5\u03BB\u03C4\u03B1", L"\u03B4\u03B5\u03BB\u03C4\u03B1",
         L"\u0394\u0395\u039B\u03A4\u0391"}, // Greek
        {L"1-2_3 \u4E2D", L"1-2_3 \u4E2D", L"1-2_3 \u4E2D"}, // no case: unchanged
        {L"", L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(win32::FoldCase(c.text), c.folded) << c.text;
        EXPECT_EQ(win32::UpperCase(c.text), c.upper) << c.text;
    }
}

TEST(CompareStringWTest, FailsOnBadArguments)
{
    EXPECT_EQ(CompareStringW(LOCALE_SYSTEM_DEFAULT, 0x40000000, L"a", -1, L"a", -1), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
    EXPECT_EQ(CompareStringW(LOCALE_SYSTEM_DEFAULT, 0, nullptr, -1, L"a", -1), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

} // namespace
