/*
 * Builds one small picture per format as bytes in memory, using real encoders for PNG, JPEG and
 * GIF and hand-set header fields for BMP. All four share a layout of red, green and blue corners
 * plus a fourth that varies, so a single set of probes fits them all. The functions are inline
 * because the header may be included by several sources.
 */
#pragma once

// Small pictures in each format GDI+ decodes, for the tests and the fuzz
// targets' seeds.

#include <win32/surface.h>
#include <win32/types.h>
#include <win32_testing/scratch_folder.h>

#include <gif_lib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

// 2 x 2 pictures: red, green / blue, and a fourth pixel that each format makes its own way.
inline std::vector<BYTE> Png()
{
    const std::uint32_t pixels[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF};
    const win32_testing::ScratchFolder folder;
    // The PNG writer works on a path, so the picture goes through a scratch file and is read back
    // whole.
    const std::string path = folder.LinuxPath() + "/source.png";
    win32::SavePixelsAsPng(path, pixels, 2, 2, 8, true);
    std::ifstream file(path, std::ios::binary);
    return std::vector<BYTE>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline std::vector<BYTE> Bmp()
{
    // 24 bits, bottom-up, rows padded to 8 bytes.
    std::vector<BYTE> bytes(14 + 40 + 16, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Header fields are little-endian and all the values here fit one byte, so the remaining bytes
    // stay zero. The pixels begin at 54, after headers of 14 and 40 bytes.
    bytes[10] = 54;
    bytes[14] = 40;
    bytes[18] = 2;
    // A positive height means the bottom row is stored first.
    bytes[22] = 2;
    bytes[26] = 1;
    bytes[28] = 24;
    // Channels are in blue, green, red order. A row takes 6 bytes and is padded to 8, which puts
    // the second one at 54 + 8 = 62.
    const BYTE bottom[] = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF}; // blue, white
    const BYTE top[] = {0, 0, 0xFF, 0, 0xFF, 0}; // red, green
    std::memcpy(&bytes[54], bottom, 6);
    std::memcpy(&bytes[62], top, 6);
    return bytes;
}

inline std::vector<BYTE> Jpeg()
{
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The standard handler ends the process on a fatal error, so the calls below need no checks.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as the output grows. Pointer and size
    // are final only after jpeg_finish_compress, and the caller frees the buffer.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16; // large blocks of one colour keep the colours exact enough
    info.image_height = 16;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<BYTE> row(16 * 3);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool right = x >= 8;
            const bool bottom = y >= 8;
            BYTE* p = &row[static_cast<std::size_t>(x) * 3];
            p[0] = !right && !bottom ? 255 : right && bottom ? 255 : 0;
            p[1] = right && !bottom ? 255 : right && bottom ? 255 : 0;
            p[2] = !right && bottom ? 255 : right && bottom ? 255 : 0;
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<BYTE> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

// The screen size is only a claim in the header. The image stays 2 x 2, so large arguments give a
// tiny file that announces a huge canvas.
inline std::vector<BYTE> Gif(int screenWidth = 2, int screenHeight = 2)
{
    std::vector<BYTE> bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(
        &bytes,
        [](GifFileType* file, const GifByteType* data, int length) {
            auto* out = static_cast<std::vector<BYTE>*>(file->UserData);
            out->insert(out->end(), data, data + length);
            // The encoder takes any count other than the one it passed as a failed write.
            return length;
        },
        &error);
    GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(4, colors);
    EGifPutScreenDesc(gif, screenWidth, screenHeight, 2, 0, map);
    GraphicsControlBlock control{};
    control.TransparentColor = 3; // the fourth pixel is transparent
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    // A graphics control block applies to the image that follows it, so it is written before the
    // image description.
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    EGifPutImageDesc(gif, 0, 0, 2, 2, false, nullptr);
    GifPixelType rows[2][2] = {{0, 1}, {2, 3}};
    EGifPutLine(gif, rows[0], 2);
    EGifPutLine(gif, rows[1], 2);
    // Closing writes the trailer, so the bytes are complete only after this call.
    EGifCloseFile(gif, &error);
    // The encoder made its own copy of the map, so this one is still ours to free.
    GifFreeMapObject(map);
    return bytes;
}
