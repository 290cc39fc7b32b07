// Pictures as PNG files, for people to look at what was drawn: window surfaces
// here, and bitmaps and pictures in the graphics layers above.

#include <win32/surface.h>

#include <png.h>

#include <cstddef>
#include <cstdio>
#include <vector>

bool win32::SavePixelsAsPng(const std::string& path, const void* bits, int width, int height, int stride,
                            bool withAlpha)
{
    if (!bits || width <= 0 || height <= 0 || stride < width * 4)
        return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        const int channels = withAlpha ? 4 : 3;
        std::vector<png_byte> row(static_cast<std::size_t>(width) * channels);
        for (int y = 0; y < height; ++y) {
            const auto* source = static_cast<const png_byte*>(bits) + static_cast<std::ptrdiff_t>(y) * stride;
            for (int x = 0; x < width; ++x) {
                png_byte* out = &row[static_cast<std::size_t>(x) * channels];
                out[0] = source[x * 4 + 2];
                out[1] = source[x * 4 + 1];
                out[2] = source[x * 4];
                if (withAlpha)
                    out[3] = source[x * 4 + 3];
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    ok = std::fclose(file) == 0 && ok;
    if (!ok)
        std::remove(path.c_str());
    return ok;
}

bool win32::ReadPngPixels(const void* bytes, std::size_t size, int& width, int& height,
                          std::vector<std::uint32_t>& pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!bytes || !png_image_begin_read_from_memory(&image, bytes, size))
        return false;
    image.format = PNG_FORMAT_BGRA;
    pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    // Little-endian BGRA bytes are 0xAARRGGBB words.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}
