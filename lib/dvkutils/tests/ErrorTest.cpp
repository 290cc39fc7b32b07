/*
 * Checks that an error keeps its wide message, file and line, and that what() gives a narrow form
 * of the message, which a copy carries too.
 */
#include <dvkutils/error.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ErrorTest, WhatIsTheMessageInTheAnsiCodePage)
{
    const std::wstring message{L'f', L'\u00E9', static_cast<wchar_t>(0xD800), L'!'};
    const dvkutils::error error(message, "Caller.cpp", 12);
    // U+00E9 becomes the bytes C3 A9, and the lone surrogate 0xD800, which has no encoding,
    // becomes a question mark.
    EXPECT_STREQ(error.what(), "f\xC3\xA9?!");
    EXPECT_EQ(error.message(), message);

    const dvkutils::error copy(error);
    EXPECT_EQ(copy.message(), message);
    EXPECT_EQ(copy.file(), "Caller.cpp");
    EXPECT_EQ(copy.line(), 12);
    EXPECT_STREQ(copy.what(), error.what());
}

TEST(ErrorTest, ThrowRoutineRecordsItsOwnFileNameOnly)
{
    try {
        dvkutils::throw_error(L"failed");
        FAIL();
    } catch (const std::exception& caught) {
        const auto& error = dynamic_cast<const dvkutils::error&>(caught);
        EXPECT_EQ(error.file(), "error.h");
        EXPECT_GT(error.line(), 0);
        EXPECT_STREQ(error.what(), "failed");
    }
}

} // namespace
