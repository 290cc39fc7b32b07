/*
 * Checks the memory bitmap that drawing goes to before Flush copies it to the target. Requests
 * share one buffer, which is replaced when a rectangle does not fit and kept otherwise. The
 * rectangle's size matters, not its position. The tests read the size of the bitmap selected in
 * the DC and the target's raw pixels.
 */
#include <libtamberly/BackBuffer.h>

#include <mfc/dc.h>
#include <win32/gdi_surface.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

/// A window-like target DC over pixels, with a 1280-pixel-wide screen.
class BackBufferTest : public ::testing::Test {
protected:
    BackBufferTest() : pixels_(400 * 300, 0xFFFFFFFF)
    {
        win32::SetScreenSize(1280, 1024);
        target_.Attach(win32::CreatePixelsDC(pixels_.data(), 400, 300, 400 * 4));
    }
    ~BackBufferTest() override { win32::SetScreenSize(1920, 1080); }

    static SIZE SizeOf(CDC* dc)
    {
        BITMAP info{};
        GetObject(GetCurrentObject(*dc, OBJ_BITMAP), sizeof(info), &info);
        return SIZE{info.bmWidth, info.bmHeight};
    }

    // Declared before target_, so the pixels outlive the DC that draws into them.
    std::vector<std::uint32_t> pixels_;
    CDC target_;
};

TEST_F(BackBufferTest, GrowsToTheWidestOfRectangleTwiceTheOldAndTheScreen)
{
    libtamberly::CBackBuffer buffer;
    // The steps run in order on one buffer. The second outgrows just the height, so the width
    // stays 1280 instead of doubling; the third outgrows the width, which becomes max(2000, 2 *
    // 1280, 1280) = 2560.
    const struct {
        RECT rect;
        LONG width, height;
    } steps[] = {
        {{0, 0, 300, 200}, 1280, 200},
        {{0, 0, 300, 400}, 1280, 400},
        {{0, 0, 2000, 100}, 2560, 100}, // twice 1280; the height falls back
        {{0, 0, 100, 50}, 2560, 100}, // smaller: kept
    };
    for (const auto& step : steps) {
        const SIZE size = SizeOf(buffer.GetMemoryDC(&target_, step.rect));
        EXPECT_EQ(size.cx, step.width) << step.rect.right << "x" << step.rect.bottom;
        EXPECT_EQ(size.cy, step.height) << step.rect.right << "x" << step.rect.bottom;
    }
}

TEST_F(BackBufferTest, SameSizedRequestsKeepTheDCAndItsContent)
{
    libtamberly::CBackBuffer buffer;
    CDC* first = buffer.GetMemoryDC(&target_, RECT{0, 0, 50, 40});
    first->SetPixel(5, 5, RGB(1, 2, 3));
    // This request is 30 by 20 and fits the existing bitmap, although its corner differs.
    CDC* second = buffer.GetMemoryDC(&target_, RECT{10, 10, 40, 30});
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->GetPixel(5, 5), RGB(1, 2, 3));
}

TEST_F(BackBufferTest, FlushCopiesTheRectangleSizeToTheTargetsOrigin)
{
    libtamberly::CBackBuffer buffer;
    EXPECT_THROW(buffer.Flush(), std::logic_error);
    // The rectangle is 3 by 2 pixels; the 10 by 10 fill is larger, to show that Flush cuts it.
    CDC* memory = buffer.GetMemoryDC(&target_, RECT{100, 100, 103, 102});
    memory->FillSolidRect(0, 0, 10, 10, RGB(255, 0, 0));
    buffer.Flush();
    EXPECT_EQ(pixels_[0], 0xFFFF0000u);
    EXPECT_EQ(pixels_[400 + 2], 0xFFFF0000u);
    EXPECT_EQ(pixels_[3], 0xFFFFFFFFu) << "3 pixels wide";
    EXPECT_EQ(pixels_[2 * 400], 0xFFFFFFFFu) << "2 pixels high";
    EXPECT_EQ(pixels_[100 * 400 + 100], 0xFFFFFFFFu) << "the rectangle's corner is not used";
}

TEST_F(BackBufferTest, InvertedRectangleCountsAsEmpty)
{
    libtamberly::CBackBuffer buffer;
    try {
        // Width and height come out as -5 and count as 0. With no buffer yet there is nothing to
        // return, hence the exception; the same object still works afterwards.
        buffer.GetMemoryDC(&target_, RECT{10, 10, 5, 5});
        FAIL() << "an empty first request has no buffer";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Unable to get memory DC");
    }
    CDC* memory = buffer.GetMemoryDC(&target_, RECT{0, 0, 20, 20});
    EXPECT_EQ(buffer.GetMemoryDC(&target_, RECT{30, 30, 0, 0}), memory) << "no wrapped size, no new buffer";
    EXPECT_EQ(SizeOf(memory).cx, 1280);
}

} // namespace
