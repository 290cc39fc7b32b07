#include <dvkutils/bitmap_helpers.h>

#include <mfc/dc.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(GetDibImageSizeTest, PadsRowsToFourBytes)
{
    const struct {
        std::uint32_t width, height, bits, size;
    } cases[] = {
        {3, 2, 24, 24}, // 9 bytes a row, stride 12
        {5, 2, 24, 32}, // 15 bytes a row, stride 16
        {1, 1, 32, 4},  {10, 5, 24, 160}, {0, 7, 32, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDibImageSize(c.width, c.height, c.bits), c.size) << c.width << "x" << c.height << "x" << c.bits;
}

std::vector<unsigned char> Numbered(std::size_t size)
{
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    return bytes;
}

TEST(BitmapPixelsTest, PixelsRoundTripInTheirOwnFormat)
{
    for (std::uint16_t bits : {24, 32}) {
        const std::vector<unsigned char> pixels = Numbered(GetDibImageSize(10, 5, bits));
        auto bitmap = boost::make_shared<CBitmap>();
        CreateBitmapFromPixels(bitmap, pixels, 10, 5, bits);
        EXPECT_EQ(bitmap->GetBitmapDimension(), CSize(10, 5));
        std::vector<unsigned char> read;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        ASSERT_TRUE(GetBitmapPixels(bitmap, read, width, height)) << bits;
        EXPECT_EQ(width, 10u);
        EXPECT_EQ(height, 5u);
        if (bits == 24) {
            // Padding bytes are not part of the picture.
            ASSERT_EQ(read.size(), 160u);
            for (int y = 0; y < 5; ++y)
                EXPECT_TRUE(std::equal(pixels.begin() + y * 32, pixels.begin() + y * 32 + 30, read.begin() + y * 32))
                    << y;
        } else {
            EXPECT_EQ(read, pixels);
        }
    }
}

TEST(BitmapPixelsTest, BottomUpBitmapIsReadTopRowFirst)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 10, 5, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    auto bitmap = boost::make_shared<CBitmap>();
    bitmap->Attach(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    static_cast<unsigned char*>(bits)[4 * 32] = 0xAB; // memory's last row is the top row
    std::vector<unsigned char> read;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ASSERT_TRUE(GetBitmapPixels(bitmap, read, width, height));
    EXPECT_EQ(width, 10u);
    EXPECT_EQ(height, 5u);
    ASSERT_EQ(read.size(), 160u);
    EXPECT_EQ(read[0], 0xAB);
    EXPECT_FALSE(GetBitmapPixels(boost::make_shared<CBitmap>(), read, width, height)) << "no handle";
}

TEST(BitmapPixelsTest, ShortBufferIsRefusedAndTheTargetKept)
{
    auto bitmap = boost::make_shared<CBitmap>();
    CreateBitmapFromPixels(bitmap, Numbered(16), 2, 2, 32);
    const HGDIOBJ before = bitmap->GetSafeHandle();
    EXPECT_THROW(CreateBitmapFromPixels(bitmap, Numbered(15), 2, 2, 32), std::invalid_argument);
    EXPECT_THROW(CreateBitmapFromPixels(bitmap, {}, 2, 2, 32), std::invalid_argument);
    EXPECT_EQ(bitmap->GetSafeHandle(), before);
    try {
        CreateBitmapFromPixels(bitmap, {}, 0, 0, 32);
        FAIL() << "a picture without pixels";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "can't allocate memory");
    }
    EXPECT_EQ(bitmap->GetSafeHandle(), before);
}

TEST(PadPixelRowsTest, PadsEachRowAndRefusesShortInput)
{
    const std::vector<unsigned char> packed = Numbered(3 * 2 * 3); // 3 x 2, 24 bits
    std::vector<unsigned char> padded;
    PadPixelRows(packed, padded, 3, 2, 24);
    ASSERT_EQ(padded.size(), 24u);
    EXPECT_TRUE(std::equal(packed.begin() + 9, packed.end(), padded.begin() + 12));
    EXPECT_EQ(padded[9], 0) << "padding stays zero";

    auto bitmap = boost::make_shared<CBitmap>();
    CreateBitmapFromPackedPixels(bitmap, packed, 3, 2, 24);
    std::vector<unsigned char> read;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ASSERT_TRUE(GetBitmapPixels(bitmap, read, width, height));
    EXPECT_TRUE(std::equal(packed.begin(), packed.begin() + 9, read.begin()));

    std::vector<unsigned char> out;
    EXPECT_THROW(PadPixelRows(Numbered(10), out, 3, 2, 24), std::out_of_range);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 9, Numbered(9).begin())) << "the first row was copied";
}

TEST(DrawBitmapTest, CopiesAndStretches)
{
    auto source = boost::make_shared<CBitmap>();
    CreateBitmapFromPixels(source, {0, 0, 255, 255, 255, 0, 0, 255}, 2, 1, 32); // red, blue
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap canvas;
    canvas.CreateBitmap(4, 2, 1, 32, nullptr);
    CBitmap* old = dc.SelectObject(&canvas);
    DrawBitmap(source.get(), &dc, RECT{1, 1, 3, 2});
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(2, 1), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0));
    StretchBitmap(source.get(), &dc, RECT{0, 0, 4, 2});
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(2, 0), RGB(0, 0, 255));
    dc.SelectObject(old);
}

TEST(LoadBitmapWithDimensionTest, SetsTheDimensionToThePixelSize)
{
    const auto bitmap = LoadBitmapWithDimension(302);
    ASSERT_NE(bitmap->GetSafeHandle(), nullptr);
    EXPECT_EQ(bitmap->GetBitmapDimension(), CSize(3, 2));
    EXPECT_EQ(LoadBitmapWithDimension(4242)->GetSafeHandle(), nullptr);
}

} // namespace
