#pragma once

#include <gdiplus/gdiplus.h>

#include <gtest/gtest.h>

namespace libribbon::testing {

/// GDI+ is started for each test and shut down after it.
class GdiplusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::Ok, Gdiplus::GdiplusStartup(&token_, &input, nullptr));
    }
    void TearDown() override { Gdiplus::GdiplusShutdown(token_); }

private:
    ULONG_PTR token_ = 0;
};

} // namespace libribbon::testing
