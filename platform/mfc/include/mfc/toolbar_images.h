#pragma once

// A list of equally sized pictures, 32 bits per pixel with premultiplied
// alpha, drawn blended over what is below. Ribbon categories keep one list of
// small and one of large images; elements name theirs by index. Pictures are
// copied in, so the caller keeps (and deletes) the bitmaps it gives.

#include <mfc/geometry.h>

#include <win32/gdi.h>

#include <cstdint>
#include <vector>

class CDC;

class CMFCToolBarImages {
public:
    CMFCToolBarImages();
    ~CMFCToolBarImages();
    CMFCToolBarImages(const CMFCToolBarImages&) = delete;
    CMFCToolBarImages& operator=(const CMFCToolBarImages&) = delete;

    /// Until it is set the first picture added gives the size.
    void SetImageSize(CSize size) { m_sizeImage = size; }
    CSize GetImageSize() const { return m_sizeImage; }
    int GetCount() const { return static_cast<int>(m_images.size()); }
    BOOL IsValid() const { return !m_images.empty(); }

    /// Appends the bitmap's pictures (a strip as wide as several images gives
    /// one each, from the left). A 32-bit bitmap's fourth byte is taken as
    /// premultiplied alpha, a bitmap of fewer bits is opaque. The index of the
    /// first new picture; -1 when the bitmap cannot be read.
    int AddImage(HBITMAP bitmap, BOOL setBitsPerPixel = FALSE);
    /// Replaces picture `index` by the bitmap's first picture.
    BOOL UpdateImage(int index, HBITMAP bitmap);
    /// Appends a copy of picture `index` of another list; -1 out of range.
    int AddImage(const CMFCToolBarImages& source, int index);
    /// Removes picture `index`; the later ones move down one place.
    BOOL DeleteImage(int index);
    /// Appends a strip from a bitmap resource of the program; its alpha is
    /// straight (as stored), an all-zero fourth byte means opaque.
    BOOL Load(UINT resourceId);
    void Clear() { m_images.clear(); }

    /// Draws picture `index` with its top left at (x, y); a disabled picture
    /// is drawn grey and faint. FALSE for an index out of range.
    BOOL Draw(CDC* dc, int x, int y, int index, BOOL disabled = FALSE, BYTE alpha = 255) const;
    /// An icon of picture `index` at the list's size, which the caller
    /// destroys; null out of range.
    HICON ExtractIcon(int index) const;
    /// The premultiplied BGRA pixels of a picture, top row first (empty out of range).
    std::vector<std::uint32_t> GetPixels(int index) const;

    /// Multiplies the colours of a 32-bit DIB section by its alpha, in place.
    /// FALSE for any other bitmap.
    static BOOL PreMultiplyAlpha(HBITMAP bitmap);
    /// Releases what the lists share for drawing (nothing is kept between
    /// draws here; the call is accepted for the callers that make it).
    static void CleanUp() {}

private:
    using Pixels = std::vector<std::uint32_t>;
    /// The bitmap's pixels as top-down BGRA rows, or false.
    static bool ReadPixels(HBITMAP bitmap, CSize& size, Pixels& pixels, bool& hasAlpha);
    std::vector<Pixels> Split(const Pixels& pixels, CSize size) const;

    CSize m_sizeImage;
    std::vector<Pixels> m_images;
};
