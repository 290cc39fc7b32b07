/*
 * Tests Bitmap from creation and decoding to locking, GDI conversion and saving, along with the
 * start-up count it depends on. Pictures come from the small in-memory encoders or from headers
 * forged here, reach the Bitmap through a stream, and are checked by status and by single pixels.
 * Tests that need GDI+ running open a GdiplusSession first, so that it is destroyed after the
 * bitmaps declared below it.
 */
#include "GdiplusTestSupport.h"
#include "TestPictures.h"

#include <win32/gdi_surface.h>
#include <win32/path.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <gif_lib.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using namespace Gdiplus;

namespace {

// What one format must decode to. The fourth field is the bottom right pixel, the only one whose
// expected colour differs between formats; tolerance is the error allowed per channel, above zero
// only for lossy JPEG.
struct FormatCase {
    const char* name;
    std::vector<BYTE> (*make)();
    PixelFormat format;
    ARGB fourth;
    int tolerance;
};

// Returns the largest difference among the four 8-bit channels, not their sum. For 0xFFFF0000 and
// 0xFFFA0300 the differences are 0, 5, 3 and 0, so the result is 5.
int Distance(ARGB a, ARGB b)
{
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

TEST(GdiplusBitmapTest, DecodesEachFormatFromAStream)
{
    GdiplusSession session;
    const FormatCase cases[] = {
        {"png", Png, PixelFormat32bppARGB, 0x80FFFFFF, 0},
        {"bmp", Bmp, PixelFormat24bppRGB, 0xFFFFFFFF, 0},
        {"jpeg", Jpeg, PixelFormat24bppRGB, 0xFFFFFFFF, 8},
        {"gif", [] { return Gif(); }, PixelFormat32bppARGB, 0x00000000, 0},
    };
    for (const FormatCase& c : cases) {
        IStream* stream = StreamOf(c.make());
        Bitmap bitmap(stream);
        // The test's reference goes before any pixel is read, so the bitmap must have decoded
        // already or hold a reference of its own.
        stream->Release();
        ASSERT_EQ(bitmap.GetLastStatus(), Ok) << c.name;
        EXPECT_EQ(bitmap.GetPixelFormat(), c.format) << c.name;
        // The pictures are square, so one index serves for both axes: 1 for the 2 x 2 pictures and
        // 15 for the 16 x 16 JPEG.
        const INT last = static_cast<INT>(bitmap.GetWidth()) - 1;
        Color color;
        const struct {
            INT x, y;
            ARGB expected;
        } probes[] = {{0, 0, 0xFFFF0000}, {last, 0, 0xFF00FF00}, {0, last, 0xFF0000FF}, {last, last, c.fourth}};
        for (const auto& probe : probes) {
            bitmap.GetPixel(probe.x, probe.y, &color);
            EXPECT_LE(Distance(color.GetValue(), probe.expected), c.tolerance)
                << c.name << " at " << probe.x << "," << probe.y << ": " << std::hex << color.GetValue();
        }
    }
}

TEST(GdiplusBitmapTest, BytesThatAreNoPictureGiveUnknownImageFormat)
{
    GdiplusSession session;
    // Plain text, no bytes at all, a PNG signature that breaks off into zeros, and a BMP that ends
    // right after its two letters and one more byte.
    const std::vector<std::vector<BYTE>> inputs = {
        {'h', 'e', 'l', 'l', 'o'}, {}, {0x89, 'P', 'N', 'G', 0, 0}, {'B', 'M', 1}};
    for (const auto& bytes : inputs) {
        IStream* stream = StreamOf(bytes);
        Bitmap bitmap(stream);
        stream->Release();
        EXPECT_EQ(bitmap.GetLastStatus(), UnknownImageFormat) << bytes.size();
    }
}

// Appends the low size bytes of the value, highest first: 258 in 4 bytes becomes 0, 0, 1, 2.
void PutBigEndian(std::vector<BYTE>& bytes, std::uint32_t value, int size)
{
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<BYTE>(value >> shift));
}

void PutPngChunk(std::vector<BYTE>& png, const char* type, const std::vector<BYTE>& data)
{
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()), 4);
    // Taken after the length has been written, because a PNG chunk's checksum covers its type and
    // data but not its length.
    const std::size_t from = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    // CRC-32 worked out bit by bit. The term in the inner loop, zero minus the low bit, is all
    // ones when that bit is set and zero otherwise, so the polynomial is applied without a branch.
    // The checksum must be right, or a decoder could reject the chunk for that reason and never
    // get to judge the size.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < png.size(); ++i) {
        crc ^= png[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    PutBigEndian(png, crc ^ 0xFFFFFFFFu, 4);
}

/// A PNG of a header and no pixel data that claims width x height RGBA pixels.
std::vector<BYTE> PngClaiming(std::uint32_t width, std::uint32_t height)
{
    std::vector<BYTE> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<BYTE> header;
    PutBigEndian(header, width, 4);
    PutBigEndian(header, height, 4);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, not interlaced
    PutPngChunk(png, "IHDR", header);
    PutPngChunk(png, "IDAT", {});
    PutPngChunk(png, "IEND", {});
    return png;
}

/// The small JPEG with its frame header changed to claim width x height.
std::vector<BYTE> JpegClaiming(std::uint16_t width, std::uint16_t height)
{
    std::vector<BYTE> jpeg = Jpeg();
    // The bound keeps i + 8, the last byte written, inside the vector. Sizes are stored high byte
    // first, so a height of 65500 goes in as 0xFF, 0xDC.
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) { // baseline frame: length, precision, height, width
            jpeg[i + 5] = static_cast<BYTE>(height >> 8);
            jpeg[i + 6] = static_cast<BYTE>(height);
            jpeg[i + 7] = static_cast<BYTE>(width >> 8);
            jpeg[i + 8] = static_cast<BYTE>(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// The headers are all there is: were the pixel buffer sized from them, the
// allocation (terabytes for the PNG) would fail or, under ASan, abort.
TEST(GdiplusBitmapTest, PicturesClaimingHugeSizesFailWithOutOfMemory)
{
    GdiplusSession session;
    // The cases fail for different reasons. 32 x 65496 is only 2,095,872 pixels, fewer than the
    // 16,777,216 of a 4096 x 4096 bitmap, so a check of the area alone would let it through; 65520
    // x 1780 breaks both limits.
    const struct {
        const char* name;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"png 1000000 x 1000000", PngClaiming(1000000, 1000000)},
        {"png 2^29 pixels", PngClaiming(1u << 15, 1u << 14)},
        {"jpeg 65500 x 65500", JpegClaiming(65500, 65500)},
        {"gif screen 65535 x 65535", Gif(65535, 65535)},
        // Within the old bound of 2^29 pixels, yet past what the program can use:
        {"jpeg 32 x 65496, taller than cairo draws", JpegClaiming(32, 65496)},
        {"jpeg 17976 x 18249, 1.3 GB of pixels", JpegClaiming(17976, 18249)},
        {"gif screen 65520 x 1780, seconds to decode", Gif(65520, 1780)},
    };
    for (const auto& c : cases) {
        IStream* stream = StreamOf(c.bytes);
        Bitmap bitmap(stream);
        stream->Release();
        EXPECT_EQ(bitmap.GetLastStatus(), OutOfMemory) << c.name;
        // A refused picture must not leave its claimed size behind in the bitmap.
        EXPECT_EQ(bitmap.GetWidth(), 0u) << c.name;
    }
    // Below the bound the header is believed, and the missing pixel data is what fails.
    IStream* stream = StreamOf(PngClaiming(64, 64));
    Bitmap bitmap(stream);
    stream->Release();
    EXPECT_EQ(bitmap.GetLastStatus(), UnknownImageFormat);
}

// The width limit and the pixel budget are each tried at the last size allowed and the first one
// refused; the height is tried only past its limit. 4097 x 4096 is one column, or 4096 pixels,
// over the budget.
TEST(GdiplusBitmapTest, NewBitmapsPastTheBoundsAreInvalidParameters)
{
    GdiplusSession session;
    const struct {
        INT width;
        INT height;
        Status status;
    } cases[] = {
        {16384, 1, Ok}, // the widest that cairo draws at any scale
        {16385, 1, InvalidParameter}, // one more
        {1, 40000, InvalidParameter},
        {4096, 4096, Ok}, // the pixel budget
        {4097, 4096, InvalidParameter},
    };
    for (const auto& c : cases) {
        Bitmap bitmap(c.width, c.height);
        EXPECT_EQ(bitmap.GetLastStatus(), c.status) << c.width << " x " << c.height;
    }
}

// Has no GdiplusSession because the count must begin at zero, which also requires that earlier
// tests in the same process have shut down their own tokens.
TEST(GdiplusStartupTest, NestedStartUpsCountAndObjectsNeedOne)
{
    Bitmap before(2, 2);
    EXPECT_EQ(before.GetLastStatus(), GdiplusNotInitialized);
    GdiplusStartupInput input;
    ULONG_PTR first = 0;
    ULONG_PTR second = 0;
    ASSERT_EQ(GdiplusStartup(&first, &input, nullptr), Ok);
    ASSERT_EQ(GdiplusStartup(&second, &input, nullptr), Ok);
    EXPECT_NE(first, second);
    GdiplusShutdown(first);
    EXPECT_EQ(Bitmap(2, 2).GetLastStatus(), Ok) << "the second start-up still holds";
    GdiplusShutdown(second);
    EXPECT_EQ(Bitmap(2, 2).GetLastStatus(), GdiplusNotInitialized);
    // The version is checked before a token is handed out, so this failed call adds nothing that
    // would need a shutdown.
    input.GdiplusVersion = 4;
    EXPECT_EQ(GdiplusStartup(&first, &input, nullptr), UnsupportedGdiplusVersion);
}

TEST(GdiplusBitmapTest, LockBitsConvertsAndWritesBack)
{
    GdiplusSession session;
    Bitmap bitmap(3, 2);
    bitmap.SetPixel(1, 1, Color(0x80, 0xFF, 0x00, 0x00));
    BitmapData data{};
    // Covers the last two pixels of the bottom row: pixels[0] is (1, 1) and pixels[1] is (2, 1).
    // The stride of 8 is two pixels of 4 bytes.
    Rect rect(1, 1, 2, 1);
    ASSERT_EQ(bitmap.LockBits(&rect, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppPARGB, &data), Ok);
    EXPECT_EQ(data.Width, 2u);
    EXPECT_EQ(data.Stride, 8);
    auto* pixels = static_cast<std::uint32_t*>(data.Scan0);
    // Red 0xFF at alpha 0x80 is stored as 0xFF * 0x80 / 0xFF = 0x80.
    EXPECT_EQ(pixels[0], 0x80800000u) << "premultiplied";
    EXPECT_EQ(bitmap.LockBits(&rect, ImageLockModeRead, PixelFormat32bppARGB, &data), WrongState);
    // An opaque colour is the same premultiplied or not, so it can be compared exactly after the
    // unlock has converted it back.
    pixels[1] = 0xFF0000FF;
    ASSERT_EQ(bitmap.UnlockBits(&data), Ok);
    Color color;
    bitmap.GetPixel(2, 1, &color);
    EXPECT_EQ(color.GetValue(), 0xFF0000FFu);
    // Would need columns 2 and 3, but a bitmap 3 wide ends at column 2. The earlier lock has been
    // released, so the refusal comes from the rectangle.
    Rect outside(2, 1, 2, 1);
    EXPECT_EQ(bitmap.LockBits(&outside, ImageLockModeRead, PixelFormat32bppARGB, &data), InvalidParameter);
}

TEST(GdiplusBitmapTest, GdiBitmapsGoBothWays)
{
    GdiplusSession session;
    Bitmap bitmap(2, 1);
    bitmap.SetPixel(0, 0, Color(255, 10, 20, 30));
    // Alpha 0 with grey channels: if the conversion ignored alpha, 99 would show up in place of
    // the white background.
    bitmap.SetPixel(1, 0, Color(0, 99, 99, 99));
    HBITMAP gdi = nullptr;
    ASSERT_EQ(bitmap.GetHBITMAP(Color(255, 255, 255, 255), &gdi), Ok);
    std::unique_ptr<Bitmap> back(Bitmap::FromHBITMAP(gdi, nullptr));
    ASSERT_EQ(back->GetLastStatus(), Ok);
    EXPECT_EQ(back->GetPixelFormat(), PixelFormat32bppRGB);
    Color color;
    back->GetPixel(0, 0, &color);
    EXPECT_EQ(color.GetValue(), 0xFF0A141Eu);
    back->GetPixel(1, 0, &color);
    EXPECT_EQ(color.GetValue(), 0xFFFFFFFFu) << "transparent pixels show the background";
    DeleteObject(gdi);
}

TEST(GdiplusBitmapTest, SavesAsPngAndLoadsFromTheFile)
{
    GdiplusSession session;
    UINT count = 0;
    UINT size = 0;
    GetImageEncodersSize(&count, &size);
    ASSERT_EQ(count, 1u);
    std::vector<ImageCodecInfo> encoders(count);
    GetImageEncoders(count, size, encoders.data());
    EXPECT_EQ(std::wstring(encoders[0].MimeType), L"image/png");

    Bitmap bitmap(4, 3);
    // Low alpha with tiny channels shows that the colour is saved unmultiplied. Scaled by 0x40 /
    // 0xFF, the values 1, 2 and 3 would all fall below 1 and could not be recovered.
    bitmap.SetPixel(3, 2, Color(0x40, 1, 2, 3));
    const win32_testing::ScratchFolder folder;
    const std::wstring path = folder.Path(L"saved.png");
    ASSERT_EQ(bitmap.Save(path.c_str(), &encoders[0].Clsid), Ok);
    Bitmap loaded(path.c_str());
    ASSERT_EQ(loaded.GetLastStatus(), Ok);
    EXPECT_EQ(loaded.GetWidth(), 4u);
    EXPECT_EQ(loaded.GetHeight(), 3u);
    Color color;
    loaded.GetPixel(3, 2, &color);
    EXPECT_EQ(color.GetValue(), 0x40010203u);
    std::string linux;
    // The path is in Windows form, while std::remove needs the Linux one.
    win32::ToLinuxPath(path, linux);
    std::remove(linux.c_str());
    EXPECT_EQ(Bitmap(path.c_str()).GetLastStatus(), InvalidParameter) << "a missing file";
    EXPECT_EQ(bitmap.Save(folder.Path(L"no-such-folder\\x.png").c_str(), &encoders[0].Clsid), Win32Error);
}

} // namespace
