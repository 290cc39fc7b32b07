#include <atl/image.h>

#include <com/stream.h>
#include <gdiplus/gdiplus.h>

#include <cstring>
#include <memory>

namespace ATL {

namespace {

/// GDI+ for the image class: started once, never shut down.
void StartGdiplus()
{
    static const ULONG_PTR token = [] {
        ULONG_PTR t = 0;
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&t, &input, nullptr);
        return t;
    }();
    (void)token;
}

DIBSECTION SectionOf(HBITMAP bitmap)
{
    DIBSECTION section{};
    if (bitmap)
        GetObject(bitmap, sizeof(section), &section);
    return section;
}

} // namespace

class GdiplusPicture {
public:
    explicit GdiplusPicture(std::unique_ptr<Gdiplus::Bitmap> bitmap) : bitmap(std::move(bitmap)) {}
    std::unique_ptr<Gdiplus::Bitmap> bitmap;
};

HRESULT CImage::Load(LPCWSTR fileName)
{
    if (!IsNull())
        return E_INVALIDARG;
    StartGdiplus();
    GdiplusPicture picture(std::make_unique<Gdiplus::Bitmap>(fileName));
    return FromGdiplus(picture);
}

HRESULT CImage::Load(IStream* stream)
{
    if (!IsNull())
        return E_INVALIDARG;
    StartGdiplus();
    GdiplusPicture picture(std::make_unique<Gdiplus::Bitmap>(stream));
    return FromGdiplus(picture);
}

HRESULT CImage::FromGdiplus(GdiplusPicture& picture)
{
    Gdiplus::Bitmap& source = *picture.bitmap;
    if (source.GetLastStatus() != Gdiplus::Ok)
        return E_FAIL;
    const Gdiplus::PixelFormat format = source.GetPixelFormat();
    const bool alpha = format == Gdiplus::PixelFormat32bppARGB || format == Gdiplus::PixelFormat32bppPARGB;
    const int width = static_cast<int>(source.GetWidth());
    const int height = static_cast<int>(source.GetHeight());
    if (!Create(width, height, alpha ? 32 : 24, alpha ? createAlphaChannel : 0))
        return E_OUTOFMEMORY;
    Gdiplus::BitmapData data{};
    if (source.LockBits(nullptr, Gdiplus::ImageLockModeRead,
                        alpha ? Gdiplus::PixelFormat32bppPARGB : Gdiplus::PixelFormat24bppRGB, &data) != Gdiplus::Ok) {
        Destroy();
        return E_FAIL;
    }
    auto* top = static_cast<BYTE*>(GetBits());
    const int pitch = GetPitch();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * (alpha ? 4 : 3);
    for (int y = 0; y < height; ++y)
        std::memcpy(top + static_cast<std::ptrdiff_t>(y) * pitch, static_cast<BYTE*>(data.Scan0) + y * data.Stride,
                    rowBytes);
    source.UnlockBits(&data);
    return S_OK;
}

BOOL CImage::Create(int width, int height, int bitsPerPixel, DWORD flags)
{
    return CreateEx(width, height, bitsPerPixel, BI_RGB, nullptr, flags);
}

BOOL CImage::CreateEx(int width, int height, int bitsPerPixel, DWORD compression, const DWORD*, DWORD flags)
{
    if (!IsNull() || width <= 0 || height == 0 || (compression != BI_RGB && compression != BI_BITFIELDS))
        return FALSE;
    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof(BITMAPINFOHEADER), width, height, 1, static_cast<WORD>(bitsPerPixel), compression, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    hasAlpha_ = bitmap_ && bitsPerPixel == 32 && (flags & createAlphaChannel);
    return bitmap_ ? TRUE : FALSE;
}

void CImage::Attach(HBITMAP bitmap)
{
    Destroy();
    bitmap_ = bitmap;
}

HBITMAP CImage::Detach()
{
    HBITMAP bitmap = bitmap_;
    bitmap_ = nullptr;
    hasAlpha_ = false;
    return bitmap;
}

void CImage::Destroy()
{
    if (bitmap_)
        DeleteObject(Detach());
}

int CImage::GetWidth() const
{
    return SectionOf(bitmap_).dsBm.bmWidth;
}

int CImage::GetHeight() const
{
    return SectionOf(bitmap_).dsBm.bmHeight;
}

int CImage::GetBPP() const
{
    return SectionOf(bitmap_).dsBm.bmBitsPixel;
}

void* CImage::GetBits()
{
    const DIBSECTION section = SectionOf(bitmap_);
    auto* bits = static_cast<BYTE*>(section.dsBm.bmBits);
    if (!bits || section.dsBmih.biHeight < 0)
        return bits;
    return bits + static_cast<std::ptrdiff_t>(section.dsBm.bmHeight - 1) * section.dsBm.bmWidthBytes;
}

int CImage::GetPitch() const
{
    const DIBSECTION section = SectionOf(bitmap_);
    return section.dsBmih.biHeight < 0 ? section.dsBm.bmWidthBytes : -section.dsBm.bmWidthBytes;
}

} // namespace ATL
