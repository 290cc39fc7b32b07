// Small pictures in each format the GDI+ stand-in decodes: PNG from its own
// writer, JPEG and GIF from their libraries' encoders, and a BMP by hand.

#include "Seeds.h"

#include <gdiplus/gdiplus.h>

#include <win32/path.h>

#include <gif_lib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace seeds {

namespace {

constexpr int kSide = 8;

void WritePng(const std::filesystem::path& path)
{
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    {
        Gdiplus::Bitmap bitmap(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                bitmap.SetPixel(x, y, Gdiplus::Color(static_cast<BYTE>(x * 32), 255, static_cast<BYTE>(y * 32), 0));
        UINT count = 0;
        UINT size = 0;
        Gdiplus::GetImageEncodersSize(&count, &size);
        Gdiplus::ImageCodecInfo png{};
        Gdiplus::GetImageEncoders(1, sizeof(png), &png);
        if (bitmap.Save(win32::FromLinuxPath(path.string()).c_str(), &png.Clsid) != Gdiplus::Ok)
            throw std::runtime_error("cannot save the PNG seed");
    }
    Gdiplus::GdiplusShutdown(token);
}

std::string Jpeg(bool progressive)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = kSide;
    info.image_height = kSide;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(kSide * 3);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide * 3; ++x)
            row[x] = static_cast<JSAMPLE>(x * 10 + y * 20);
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

std::string Gif(bool interlaced)
{
    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(
        &bytes,
        [](GifFileType* file, const GifByteType* data, int length) {
            static_cast<std::string*>(file->UserData)->append(reinterpret_cast<const char*>(data), length);
            return length;
        },
        &error);
    GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(4, colors);
    EGifPutScreenDesc(gif, kSide, kSide, 2, 0, map);
    GraphicsControlBlock control{};
    control.TransparentColor = 3;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    EGifPutImageDesc(gif, 1, 1, kSide - 2, kSide - 2, interlaced, nullptr);
    std::vector<GifPixelType> line(kSide - 2);
    for (int y = 0; y < kSide - 2; ++y) {
        for (int x = 0; x < kSide - 2; ++x)
            line[x] = static_cast<GifPixelType>((x + y) % 4);
        EGifPutLine(gif, line.data(), kSide - 2);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

std::string Bmp()
{
    // 8 bits with a four-colour palette, bottom-up, rows of 8 bytes.
    std::string bytes(14 + 40 + 16 + kSide * kSide, '\0');
    auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<std::uint32_t>(bytes.size()));
    put32(10, 14 + 40 + 16);
    put32(14, 40);
    put32(18, kSide);
    put32(22, kSide);
    bytes[26] = 1;
    bytes[28] = 8;
    put32(46, 4);
    put32(54, 0x00FF0000);
    put32(58, 0x0000FF00);
    put32(62, 0x000000FF);
    put32(66, 0x00FFFFFF);
    for (int i = 0; i < kSide * kSide; ++i)
        bytes[70 + i] = static_cast<char>(i % 4);
    return bytes;
}

} // namespace

void WritePictureSeeds(const std::filesystem::path& folder)
{
    WritePng(folder / "picture.png");
    WriteFile(folder / "baseline.jpg", Jpeg(false));
    WriteFile(folder / "progressive.jpg", Jpeg(true));
    WriteFile(folder / "picture.gif", Gif(false));
    WriteFile(folder / "interlaced.gif", Gif(true));
    WriteFile(folder / "picture.bmp", Bmp());
}

} // namespace seeds
