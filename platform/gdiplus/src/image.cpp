/*
 * Loads, creates, converts and saves images held as top-down, straight-alpha BGRA pixels. File and
 * stream constructors gather all bytes and pass them to Load, which takes over the decoder's
 * result; the other constructors fill the pixels themselves. Constructors report failure through
 * the stored status, which SetStatus changes only for errors, so a later success does not clear
 * it. LockBits hands out a converted copy and UnlockBits ends that lock, writing the copy back if
 * asked. Save and GetHBITMAP export the pixels.
 */
#include "codecs.h"

#include <com/stream.h>
#include <win32/gdi_surface.h>
#include <win32/path.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace Gdiplus {

namespace {

// GetImageEncoders gives this id out and Save accepts no other, so both must keep using the same
// constant.
constexpr CLSID kPngEncoder = com::MakeGuid("557CF406-1A04-11D3-9A73-0000F81EF32E");
constexpr GUID kPngFormat = com::MakeGuid("B96B3CAF-0728-11D3-9D7B-0000F81EF32E");

// Adding 127 rounds to the nearest value: 200 at alpha 128 is (25600 + 127) / 255 = 100. The
// result never exceeds `alpha`, which GetHBITMAP relies on.
BYTE Premultiply(unsigned value, unsigned alpha)
{
    return static_cast<BYTE>((value * alpha + 127) / 255);
}

std::uint32_t PremultipliedPixel(std::uint32_t p)
{
    const unsigned a = p >> 24;
    return Premultiply(p & 0xFF, a) | (Premultiply((p >> 8) & 0xFF, a) << 8) |
           (Premultiply((p >> 16) & 0xFF, a) << 16) | (p & 0xFF000000u);
}

// Rounding makes the round trip inexact: 100 at alpha 128 gives (25500 + 64) / 128 = 199, where
// 200 went in. Alpha 0 is handled apart to avoid dividing by zero, and any colour under it is
// lost.
std::uint32_t StraightPixel(std::uint32_t p)
{
    const unsigned a = p >> 24;
    if (a == 0)
        return 0;
    auto un = [a](unsigned v) { return static_cast<std::uint32_t>(v * 255 + a / 2) / a; };
    return un(p & 0xFF) | (un((p >> 8) & 0xFF) << 8) | (un((p >> 16) & 0xFF) << 16) | (p & 0xFF000000u);
}

int BytesPerPixel(PixelFormat format)
{
    return format == PixelFormat24bppRGB ? 3 : 4;
}

} // namespace

namespace detail {
std::uint32_t Premultiplied(std::uint32_t p)
{
    return PremultipliedPixel(p);
}
std::uint32_t Straight(std::uint32_t p)
{
    return StraightPixel(p);
}
} // namespace detail

// Decodes into a local object, so a failure changes only the status and leaves size, format and
// pixels alone.
void Image::Load(const std::vector<BYTE>& bytes)
{
    detail::Decoded decoded;
    if (SetStatus(detail::Decode(bytes, decoded)) != Ok)
        return;
    width_ = decoded.width;
    height_ = decoded.height;
    format_ = decoded.format;
    pixels_ = std::move(decoded.pixels);
}

void Image::LoadFile(const WCHAR* fileName)
{
    if (!detail::Started()) {
        SetStatus(GdiplusNotInitialized);
        return;
    }
    std::string path;
    if (!fileName || !win32::ToLinuxPath(fileName, path)) {
        SetStatus(InvalidParameter);
        return;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        SetStatus(InvalidParameter);
        return;
    }
    // An empty file gives an empty vector, which Decode answers with UnknownImageFormat.
    Load(std::vector<BYTE>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

void Image::LoadStream(IStream* stream)
{
    if (!detail::Started()) {
        SetStatus(GdiplusNotInitialized);
        return;
    }
    if (!stream) {
        SetStatus(InvalidParameter);
        return;
    }
    // Reads from the stream's current position to its end.
    std::vector<BYTE> bytes;
    BYTE buffer[65536];
    for (;;) {
        ULONG read = 0;
        const HRESULT hr = stream->Read(buffer, sizeof(buffer), &read);
        if (FAILED(hr)) {
            SetStatus(Win32Error);
            return;
        }
        // Only the bytes actually read are appended, and before the end test, since the last read
        // may return S_FALSE together with data. A short read with S_OK does not end the loop.
        bytes.insert(bytes.end(), buffer, buffer + read);
        if (hr == S_FALSE || read == 0)
            break;
    }
    Load(bytes);
}

// Returns an object even when loading failed; the failure shows only in its status.
Image* Image::FromFile(const WCHAR* fileName, BOOL useEmbeddedColorManagement)
{
    return new Bitmap(fileName, useEmbeddedColorManagement);
}

Image* Image::FromStream(IStream* stream, BOOL useEmbeddedColorManagement)
{
    return new Bitmap(stream, useEmbeddedColorManagement);
}

Status Image::Save(const WCHAR* fileName, const CLSID* encoder, const EncoderParameters*)
{
    if (!fileName || !encoder)
        return SetStatus(InvalidParameter);
    if (!IsEqualCLSID(*encoder, kPngEncoder))
        return SetStatus(UnknownImageFormat);
    // An image whose loading or creation failed has no pixels and ends up here.
    if (pixels_.empty())
        return SetStatus(WrongState);
    std::string path;
    if (!win32::ToLinuxPath(fileName, path))
        return SetStatus(Win32Error);
    // The declared format decides whether alpha is saved, not the pixel values.
    const bool alpha = format_ == PixelFormat32bppARGB || format_ == PixelFormat32bppPARGB;
    if (!win32::SavePixelsAsPng(path, pixels_.data(), width_, height_, width_ * 4, alpha))
        return SetStatus(Win32Error);
    return Ok;
}

// The size is in bytes for the whole array; callers allocate that much and pass both numbers to
// GetImageEncoders.
Status GetImageEncodersSize(UINT* count, UINT* size)
{
    if (!count || !size)
        return InvalidParameter;
    *count = 1;
    *size = sizeof(ImageCodecInfo);
    return Ok;
}

Status GetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders)
{
    if (count < 1 || size < sizeof(ImageCodecInfo) || !encoders)
        return InvalidParameter;
    // The text fields point at string literals, so the caller frees only the array.
    encoders[0] = ImageCodecInfo{
        kPngEncoder, kPngFormat, L"Built-in PNG Codec", nullptr, L"PNG", L"*.PNG", L"image/png", 0, 1, 0, 0,
        nullptr,     nullptr};
    return Ok;
}

Bitmap::Bitmap(const WCHAR* fileName, BOOL)
{
    LoadFile(fileName);
}

Bitmap::Bitmap(IStream* stream, BOOL)
{
    LoadStream(stream);
}

Bitmap::Bitmap(INT width, INT height, PixelFormat format)
{
    if (!detail::Started()) {
        SetStatus(GdiplusNotInitialized);
        return;
    }
    if (width <= 0 || height <= 0 || !detail::FitsPictureBounds(width, height) ||
        (format != PixelFormat24bppRGB && format != PixelFormat32bppRGB && format != PixelFormat32bppARGB &&
         format != PixelFormat32bppPARGB)) {
        SetStatus(InvalidParameter);
        return;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    const bool alpha = format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB;
    // Formats with alpha start fully transparent, the others opaque black.
    pixels_.assign(static_cast<std::size_t>(width) * height, alpha ? 0u : 0xFF000000u);
}

Bitmap::Bitmap(HBITMAP bitmap, HPALETTE)
{
    if (!detail::Started()) {
        SetStatus(GdiplusNotInitialized);
        return;
    }
    BITMAP info{};
    if (!bitmap || GetObject(bitmap, sizeof(info), &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0) {
        SetStatus(InvalidParameter);
        return;
    }
    BITMAPINFO header{};
    // The negative height asks for rows top first, and 32 bits per pixel has GDI convert any
    // source depth to the layout of `pixels_`.
    header.bmiHeader = {sizeof(BITMAPINFOHEADER), info.bmWidth, -info.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(info.bmWidth) * info.bmHeight);
    HDC dc = CreateCompatibleDC(nullptr);
    const int lines =
        GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &header, DIB_RGB_COLORS);
    DeleteDC(dc);
    if (lines != info.bmHeight) {
        SetStatus(GenericError);
        return;
    }
    // GDI gives the fourth byte no meaning in this format, so without this step the picture could
    // come out transparent.
    for (std::uint32_t& p : pixels)
        p |= 0xFF000000u;
    width_ = info.bmWidth;
    height_ = info.bmHeight;
    format_ = info.bmBitsPixel == 32 ? PixelFormat32bppRGB : PixelFormat24bppRGB;
    pixels_ = std::move(pixels);
}

Bitmap* Bitmap::FromFile(const WCHAR* fileName, BOOL useEmbeddedColorManagement)
{
    return new Bitmap(fileName, useEmbeddedColorManagement);
}

Bitmap* Bitmap::FromStream(IStream* stream, BOOL useEmbeddedColorManagement)
{
    return new Bitmap(stream, useEmbeddedColorManagement);
}

Bitmap* Bitmap::FromHBITMAP(HBITMAP bitmap, HPALETTE palette)
{
    return new Bitmap(bitmap, palette);
}

// Allows one lock at a time. The caller gets either a buffer owned by the lock, valid until
// UnlockBits, or its own buffer filled in when ImageLockModeUserInputBuf is set, in which case
// `data` must already hold Scan0 and Stride.
Status Bitmap::LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data)
{
    if (!data || pixels_.empty())
        return SetStatus(InvalidParameter);
    if (lock_)
        return SetStatus(WrongState);
    const Rect area = rect ? *rect : Rect(0, 0, width_, height_);
    if (area.X < 0 || area.Y < 0 || area.Width <= 0 || area.Height <= 0 || area.X + area.Width > width_ ||
        area.Y + area.Height > height_ ||
        (format != PixelFormat24bppRGB && format != PixelFormat32bppRGB && format != PixelFormat32bppARGB &&
         format != PixelFormat32bppPARGB))
        return SetStatus(InvalidParameter);
    auto lock = std::make_unique<Lock>();
    lock->rect = area;
    lock->flags = flags;
    lock->format = format;
    const int bytesPerPixel = BytesPerPixel(format);
    const bool userBuffer = (flags & ImageLockModeUserInputBuf) != 0;
    // Rows of an own buffer are padded to 4 bytes: 5 pixels of 24 bits take 15 bytes and get a
    // stride of (15 + 3) / 4 * 4 = 16.
    const INT stride = userBuffer ? data->Stride : (area.Width * bytesPerPixel + 3) / 4 * 4;
    if (userBuffer && (!data->Scan0 || stride < area.Width * bytesPerPixel))
        return SetStatus(InvalidParameter);
    if (!userBuffer)
        lock->bytes.resize(static_cast<std::size_t>(stride) * area.Height);
    BYTE* scan0 = userBuffer ? static_cast<BYTE*>(data->Scan0) : lock->bytes.data();
    // Without the read flag the buffer does not receive the picture. UnlockBits still writes back
    // the whole area, so a write-only caller has to fill every pixel.
    if (flags & ImageLockModeRead) {
        for (int y = 0; y < area.Height; ++y)
            for (int x = 0; x < area.Width; ++x) {
                std::uint32_t p = pixels_[static_cast<std::size_t>(area.Y + y) * width_ + area.X + x];
                if (format == PixelFormat32bppPARGB)
                    p = PremultipliedPixel(p);
                else if (format == PixelFormat32bppRGB)
                    p |= 0xFF000000u;
                // For 24-bit output only the first three bytes, blue, green and red, are copied,
                // which drops the alpha.
                std::memcpy(scan0 + static_cast<std::ptrdiff_t>(y) * stride + x * bytesPerPixel, &p,
                            static_cast<std::size_t>(bytesPerPixel));
            }
    }
    *data = BitmapData{static_cast<UINT>(area.Width), static_cast<UINT>(area.Height), stride, format, scan0, 0};
    // Stored only once everything has succeeded, so a refused call leaves the bitmap unlocked.
    lock_ = std::move(lock);
    return Ok;
}

// Area and format come from the stored lock, but address and stride from `data`, so pass the
// structure as LockBits filled it.
Status Bitmap::UnlockBits(BitmapData* data)
{
    if (!data || !lock_)
        return SetStatus(InvalidParameter);
    const Lock& lock = *lock_;
    if (lock.flags & ImageLockModeWrite) {
        const int bytesPerPixel = BytesPerPixel(lock.format);
        const auto* scan0 = static_cast<const BYTE*>(data->Scan0);
        for (int y = 0; y < lock.rect.Height; ++y)
            for (int x = 0; x < lock.rect.Width; ++x) {
                // A 24-bit copy overwrites just the three colour bytes, leaving the alpha set
                // here.
                std::uint32_t p = 0xFF000000u;
                std::memcpy(&p, scan0 + static_cast<std::ptrdiff_t>(y) * data->Stride + x * bytesPerPixel,
                            static_cast<std::size_t>(bytesPerPixel));
                if (lock.format == PixelFormat32bppPARGB)
                    p = StraightPixel(p);
                else if (lock.format != PixelFormat32bppARGB)
                    p |= 0xFF000000u;
                pixels_[static_cast<std::size_t>(lock.rect.Y + y) * width_ + lock.rect.X + x] = p;
            }
    }
    // Frees the lock's own buffer, so Scan0 must not be used afterwards unless the caller supplied
    // it.
    lock_.reset();
    return Ok;
}

Status Bitmap::GetPixel(INT x, INT y, Color* color) const
{
    // A bitmap that failed to load has size 0, so every position is refused before the empty
    // vector is indexed.
    if (!color || x < 0 || y < 0 || x >= width_ || y >= height_)
        return SetStatus(InvalidParameter);
    color->SetValue(pixels_[static_cast<std::size_t>(y) * width_ + x]);
    return Ok;
}

Status Bitmap::SetPixel(INT x, INT y, const Color& color)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return SetStatus(InvalidParameter);
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color.GetValue();
    return Ok;
}

Status Bitmap::GetHBITMAP(const Color& background, HBITMAP* bitmap) const
{
    if (!bitmap || pixels_.empty())
        return SetStatus(InvalidParameter);
    BITMAPINFO header{};
    header.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    *bitmap = CreateDIBSection(nullptr, &header, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!*bitmap)
        return SetStatus(OutOfMemory);
    const std::uint32_t back = PremultipliedPixel(background.GetValue());
    auto* out = static_cast<std::uint32_t*>(bits);
    // One running index is enough because 32-bit rows have no padding and both sides are top-down.
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const std::uint32_t p = PremultipliedPixel(pixels_[i]);
        const unsigned keep = 255 - (p >> 24);
        std::uint32_t value = 0;
        // Source-over on all four channels. Red 100 at alpha 128 over opaque white keeps 127 of
        // the background and gives 227, with alpha 128 + 127 = 255. A premultiplied channel is at
        // most its alpha and the kept part at most `keep`, so no sum passes 255 and spills into
        // the next channel.
        for (int shift = 0; shift < 32; shift += 8)
            value |= static_cast<std::uint32_t>(((p >> shift) & 0xFF) + Premultiply((back >> shift) & 0xFF, keep))
                     << shift;
        out[i] = value;
    }
    return Ok;
}

} // namespace Gdiplus
