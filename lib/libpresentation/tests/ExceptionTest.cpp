/*
 * Checks what a raised error carries: its wide message, the same text from what(), and a source
 * position. ThrowException takes the position inside its own header, so callers are told apart by
 * message, not by file or line.
 */
#include <libpresentation/Exception.h>

#include <gtest/gtest.h>

namespace {

using libpresentation::CException;

// The error is caught by reference and returned by value, so tests can inspect it after the
// handler ends. The placeholder after ADD_FAILURE just lets the function return.
CException Raise(const std::wstring& message)
{
    try {
        libpresentation::ThrowException(message);
    } catch (const CException& e) {
        return e;
    }
    ADD_FAILURE() << "nothing was thrown";
    return CException(L"", "", 0);
}

TEST(CExceptionTest, EveryRaiseRecordsTheSameFileAndLine)
{
    const CException first = Raise(L"save presentation");
    const CException second = Raise(L"can't convert speed to duration");
    EXPECT_EQ(first.message(), L"save presentation");
    EXPECT_STREQ(second.what(), "can't convert speed to duration");
    EXPECT_EQ(first.file(), "Exception.h");
    EXPECT_EQ(first.file(), second.file());
    EXPECT_EQ(first.line(), second.line());
}

TEST(CExceptionTest, IsCaughtAsTheUtilityError)
{
    try {
        libpresentation::ThrowException(L"not unique ppt ids");
        FAIL() << "nothing was thrown";
    } catch (const dvkutils::error& e) {
        EXPECT_EQ(e.message(), L"not unique ppt ids");
    }
}

} // namespace
