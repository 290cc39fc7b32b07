#pragma once

// ATL's image class: a DIB section loaded through GDI+, which it starts by
// itself for as long as the process runs.

#include <win32/error.h>
#include <win32/gdi.h>

struct IStream;

namespace ATL {

class CImage {
public:
    static constexpr DWORD createAlphaChannel = 0x01;

    CImage() = default;
    ~CImage() { Destroy(); }
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    /// A picture with alpha becomes a 32-bit DIB section with premultiplied
    /// alpha, one without a 24-bit one; rows bottom-up. E_FAIL when it cannot
    /// be read, E_INVALIDARG for an image already loaded.
    HRESULT Load(LPCWSTR fileName);
    HRESULT Load(IStream* stream);
    /// A zeroed DIB section; a negative height is top-down.
    BOOL Create(int width, int height, int bitsPerPixel, DWORD flags = 0);
    BOOL CreateEx(int width, int height, int bitsPerPixel, DWORD compression, const DWORD* bitfields = nullptr,
                  DWORD flags = 0);
    void Attach(HBITMAP bitmap);
    /// Hands the bitmap to the caller, who deletes it.
    HBITMAP Detach();
    void Destroy();

    bool IsNull() const { return bitmap_ == nullptr; }
    operator HBITMAP() const { return bitmap_; }
    int GetWidth() const;
    int GetHeight() const;
    int GetBPP() const;
    /// The address of the top row and the distance to the next, negative for bottom-up rows.
    void* GetBits();
    int GetPitch() const;
    bool HasAlphaChannel() const { return hasAlpha_; }

private:
    HRESULT FromGdiplus(class GdiplusPicture& picture);

    HBITMAP bitmap_ = nullptr;
    bool hasAlpha_ = false;
};

} // namespace ATL
