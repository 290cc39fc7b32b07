// Decoding of the picture formats GDI+ reads.

#include "codecs.h"

#include <gif_lib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include <jpeglib.h>

namespace Gdiplus::detail {

namespace {

bool StartsWith(const std::vector<BYTE>& bytes, const char* magic, std::size_t length)
{
    return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

bool TooLarge(std::uint32_t width, std::uint32_t height)
{
    return !FitsPictureBounds(width, height);
}

/// Sizes the pixel buffer for the picture, zero-filled; OutOfMemory when the
/// size passes the bound or the allocation fails.
Status Allocate(std::uint32_t width, std::uint32_t height, Decoded& out)
{
    // The bound is checked before the allocation, and the size is stored only after it, so a
    // refused picture leaves the width and height in `out` untouched.
    if (TooLarge(width, height))
        return OutOfMemory;
    try {
        // The zeros matter to the GIF path: pixels it skips keep this value and so stay fully
        // transparent.
        out.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    return Ok;
}

// Uses libpng's simplified API in two steps: the begin call reads the header into `image`, and the
// finish call converts whatever the file holds to 8-bit BGRA straight into `out.pixels`.
Status DecodePng(const std::vector<BYTE>& bytes, Decoded& out)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return UnknownImageFormat;
    // Must be read before `image.format` is overwritten with the requested output layout. A
    // colour-mapped file counts as having alpha, whether or not its palette has a transparent
    // entry.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0 || (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    image.format = PNG_FORMAT_BGRA;
    if (const Status status = Allocate(image.width, image.height, out); status != Ok) {
        png_image_free(&image);
        return status;
    }
    // A row stride of 0 means tightly packed rows, which matches the buffer of width times height
    // pixels.
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return UnknownImageFormat;
    }
    out.format = alpha ? PixelFormat32bppARGB : PixelFormat24bppRGB;
    return Ok;
}

// `manager` has to stay the first member: the error handler gets only a pointer to it and casts
// that back to the whole struct to reach `jump`.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Decodes row by row into `out.pixels`. libjpeg reports fatal errors through `error_exit`, which
// must not return, so a jump back to the `setjmp` below turns each of them into
// UnknownImageFormat.
Status DecodeJpeg(const std::vector<BYTE>& bytes, Decoded& out)
{
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<JpegError*>(common->err)->jump, 1);
    };
    error.manager.output_message = [](j_common_ptr) {};
    // Set before the first libjpeg call that can fail. `info` starts zeroed, so destroying it is
    // valid even when the failure comes from the create call itself.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return UnknownImageFormat;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Refused before libjpeg sizes its own buffers from the header too.
    if (TooLarge(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return OutOfMemory;
    }
    // Has to come after the header is read, since that call fills in the default output colour
    // space, and before decompression starts.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    if (const Status status = Allocate(info.output_width, info.output_height, out); status != Ok) {
        jpeg_destroy_decompress(&info);
        return status;
    }
    // libjpeg advances `output_scanline` by the rows it delivered, so it serves as both the loop
    // counter and the index of the target row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            reinterpret_cast<JSAMPROW>(&out.pixels[static_cast<std::size_t>(info.output_scanline) * out.width]);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // JPEG carries no alpha, so every pixel is made opaque whatever the decoder left in the fourth
    // byte.
    for (std::uint32_t& p : out.pixels)
        p |= 0xFF000000u;
    out.format = PixelFormat24bppRGB;
    return Ok;
}

// Little-endian read from any alignment. The top byte is widened to unsigned before its shift,
// because shifting a value of 128 or more by 24 would overflow a signed int.
std::uint32_t Read32(const BYTE* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

Status DecodeBmp(const std::vector<BYTE>& bytes, Decoded& out)
{
    // 14 bytes of file header plus the 40-byte info header, the smallest one accepted; the fixed
    // field reads below all stay within these 54 bytes.
    if (bytes.size() < 14 + 40)
        return UnknownImageFormat;
    const BYTE* header = bytes.data() + 14;
    const std::uint32_t offset = Read32(bytes.data() + 10);
    const std::uint32_t headerSize = Read32(header);
    const auto width = static_cast<std::int32_t>(Read32(header + 4));
    const auto rawHeight = static_cast<std::int32_t>(Read32(header + 8));
    const int bits = header[14] | (header[15] << 8);
    const std::uint32_t compression = Read32(header + 16);
    std::uint32_t colors = Read32(header + 32);
    const bool topDown = rawHeight < 0;
    // A negative height marks rows stored top first. It is negated in 64 bits because the lowest
    // 32-bit value has no positive counterpart.
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || headerSize < 40 ||
        (compression != 0 && !(compression == 3 && bits == 32)) ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
        return UnknownImageFormat;
    // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 *
    // 4 gives 12 bytes, 9 of them used.
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    // Testing `offset` first keeps the unsigned subtraction from wrapping round.
    if (offset > bytes.size() || bytes.size() - offset < stride * static_cast<std::size_t>(height))
        return UnknownImageFormat;
    // A colour count of 0 stands for a full table, so a 4-bit picture gets 1 << 4 = 16 entries.
    if (bits <= 8 && colors == 0)
        colors = 1u << bits;
    const std::size_t paletteAt = 14 + headerSize;
    if (bits <= 8 && (colors > 256 || paletteAt + colors * 4 > offset))
        return UnknownImageFormat;
    if (const Status status = Allocate(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), out);
        status != Ok)
        return status;
    for (int y = 0; y < out.height; ++y) {
        // `y` counts rows of the output, which is top first; a bottom-up file is therefore read
        // from its last stored row backwards.
        const BYTE* row = bytes.data() + offset + stride * static_cast<std::size_t>(topDown ? y : out.height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            if (bits == 32) {
                pixel = Read32(row + x * 4) | 0xFF000000u; // GDI+ reads 32-bit BMPs without alpha
            } else if (bits == 24) {
                pixel = row[x * 3] | (row[x * 3 + 1] << 8) | (row[x * 3 + 2] << 16) | 0xFF000000u;
            } else {
                const int perByte = 8 / bits;
                // The leftmost pixel sits in the highest bits. With 1 bit per pixel, x = 10 is in
                // byte 1 and is shifted down by 7 - 2 = 5; with 4 bits, x = 0 takes the upper half
                // of byte 0. An index beyond the table becomes opaque black.
                const int index = (row[x / perByte] >> ((perByte - 1 - x % perByte) * bits)) & ((1 << bits) - 1);
                pixel = static_cast<std::uint32_t>(index) < colors
                            ? (Read32(bytes.data() + paletteAt + index * 4) | 0xFF000000u)
                            : 0xFF000000u;
            }
            out.pixels[static_cast<std::size_t>(y) * width + x] = pixel;
        }
    }
    out.format = bits == 32 ? PixelFormat32bppRGB : PixelFormat24bppRGB;
    return Ok;
}

// Read cursor over the file's bytes, handed to giflib as its user data; it borrows the vector.
struct GifInput {
    const std::vector<BYTE>* bytes;
    std::size_t position;
};

// The first frame only, read record by record: a file may hold any number of
// frames of any size, and only the first is shown. The frame's own size is
// bounded too, since its lines are read whole even where they pass the screen.
Status ReadGifFirstFrame(GifFileType* gif, Decoded& out)
{
    if (gif->SWidth <= 0 || gif->SHeight <= 0)
        return UnknownImageFormat;
    if (TooLarge(static_cast<std::uint32_t>(gif->SWidth), static_cast<std::uint32_t>(gif->SHeight)))
        return OutOfMemory;
    // Filled by a graphics control extension met before the frame. Until then no index is
    // transparent, as the initial value matches none.
    GraphicsControlBlock control{};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) != GIF_OK)
            return UnknownImageFormat;
        // The file ended without any image record, so there is nothing to show.
        if (type == TERMINATE_RECORD_TYPE)
            return UnknownImageFormat;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* extension = nullptr;
            if (DGifGetExtension(gif, &code, &extension) != GIF_OK)
                return UnknownImageFormat;
            // The first byte of an extension block is its length and the data follows it, hence
            // the split into `extension[0]` and `extension + 1`.
            if (code == GRAPHICS_EXT_FUNC_CODE && extension)
                DGifExtensionToGCB(extension[0], extension + 1, &control);
            // The remaining sub-blocks have to be consumed, or the next record type would be read
            // from the middle of this extension.
            while (extension)
                if (DGifGetExtensionNext(gif, &extension) != GIF_OK)
                    return UnknownImageFormat;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(gif) != GIF_OK)
            return UnknownImageFormat;
        const GifImageDesc& d = gif->Image;
        // A frame's own colour table takes precedence over the one shared by the file.
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        if (!map || d.Width <= 0 || d.Height <= 0)
            return UnknownImageFormat;
        if (TooLarge(static_cast<std::uint32_t>(d.Width), static_cast<std::uint32_t>(d.Height)))
            return OutOfMemory;
        std::vector<GifPixelType> raster;
        try {
            raster.resize(static_cast<std::size_t>(d.Width) * d.Height);
        } catch (const std::bad_alloc&) {
            return OutOfMemory;
        }
        // Interlaced frames store every 8th row from 0, every 8th from 4, every 4th from 2, then the rest.
        const int offsets[] = {0, 4, 2, 1};
        const int steps[] = {8, 8, 4, 2};
        // giflib hands out lines in stored order, so the passes must run in this sequence. For 10
        // interlaced rows they fill 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
        for (int pass = 0; pass < (d.Interlace ? 4 : 1); ++pass)
            for (int y = d.Interlace ? offsets[pass] : 0; y < d.Height; y += d.Interlace ? steps[pass] : 1)
                if (DGifGetLine(gif, &raster[static_cast<std::size_t>(y) * d.Width], d.Width) != GIF_OK)
                    return UnknownImageFormat;
        if (const Status status =
                Allocate(static_cast<std::uint32_t>(gif->SWidth), static_cast<std::uint32_t>(gif->SHeight), out);
            status != Ok)
            return status;
        // Places the frame on a canvas of the screen's size. A 4-pixel-wide frame at Left 2 on a
        // screen 4 wide fills columns 2 and 3 and drops its other two.
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int tx = d.Left + x;
                const int ty = d.Top + y;
                const int index = raster[static_cast<std::size_t>(y) * d.Width + x];
                if (tx >= out.width || ty >= out.height || index == control.TransparentColor ||
                    index >= map->ColorCount)
                    continue;
                const GifColorType& c = map->Colors[index];
                out.pixels[static_cast<std::size_t>(ty) * out.width + tx] =
                    c.Blue | (c.Green << 8) | (c.Red << 16) | 0xFF000000u;
            }
        out.format = PixelFormat32bppARGB;
        return Ok;
    }
}

// `input` lives on this stack frame, so giflib must be closed before returning; reading the frame
// in a separate function gives its many exits one common close.
Status DecodeGif(const std::vector<BYTE>& bytes, Decoded& out)
{
    GifInput input{&bytes, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(
        &input,
        [](GifFileType* file, GifByteType* buffer, int length) {
            auto* in = static_cast<GifInput*>(file->UserData);
            const std::size_t left = in->bytes->size() - in->position;
            // Near the end of the data fewer bytes than requested are copied, and the short count
            // tells giflib that the input ran out.
            const std::size_t count = static_cast<std::size_t>(length) < left ? static_cast<std::size_t>(length) : left;
            std::memcpy(buffer, in->bytes->data() + in->position, count);
            in->position += count;
            return static_cast<int>(count);
        },
        &error);
    if (!gif)
        return UnknownImageFormat;
    const Status status = ReadGifFirstFrame(gif, out);
    DGifCloseFile(gif, &error);
    return status;
}

} // namespace

// With both sides limited first, the product is at most 2^28 and cannot overflow. 16384 x 1024 is
// exactly 2^24 pixels and fits; 16384 x 1025 does not.
bool FitsPictureBounds(std::uint64_t width, std::uint64_t height)
{
    return width <= kMaxPictureSide && height <= kMaxPictureSide && width * height <= kMaxPicturePixels;
}

// Picks the decoder by signature alone; file names play no part. Empty input matches none and
// gives UnknownImageFormat. After a failure `out` may be partly filled, so callers must drop it.
Status Decode(const std::vector<BYTE>& bytes, Decoded& out)
{
    if (StartsWith(bytes, "\x89PNG", 4))
        return DecodePng(bytes, out);
    if (StartsWith(bytes, "\xFF\xD8", 2))
        return DecodeJpeg(bytes, out);
    if (StartsWith(bytes, "BM", 2))
        return DecodeBmp(bytes, out);
    if (StartsWith(bytes, "GIF8", 4))
        return DecodeGif(bytes, out);
    return UnknownImageFormat;
}

} // namespace Gdiplus::detail
