#include <mfc/toolbar_images.h>

#include <mfc/dc.h>
#include <mfc/drawing_manager.h>
#include <mfc/gdi_object.h>

#include <win32/icon.h>

#include <algorithm>

namespace {

/// The grey, fainter look of a disabled picture (premultiplied in and out):
/// its brightness squeezed into a mid grey, three quarters as opaque.
std::uint32_t Greyed(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0)
        return 0;
    const std::uint32_t lum = (((pixel >> 16) & 0xFF) * 30 + ((pixel >> 8) & 0xFF) * 59 + (pixel & 0xFF) * 11) / 100;
    const std::uint32_t straight = 96 + std::min<std::uint32_t>(255, lum * 255 / alpha) / 2;
    const std::uint32_t faded = alpha * 3 / 4;
    const std::uint32_t g = straight * faded / 255;
    return (faded << 24) | (g << 16) | (g << 8) | g;
}

} // namespace

CMFCToolBarImages::CMFCToolBarImages() = default;

CMFCToolBarImages::~CMFCToolBarImages() = default;

bool CMFCToolBarImages::ReadPixels(HBITMAP bitmap, CSize& size, Pixels& pixels, bool& hasAlpha)
{
    int bitsPerPixel = 0;
    if (!CDrawingManager::ReadPixels32(bitmap, size, pixels, bitsPerPixel))
        return false;
    hasAlpha = bitsPerPixel == 32;
    if (!hasAlpha)
        for (auto& pixel : pixels)
            pixel |= 0xFF000000u;
    return true;
}

std::vector<CMFCToolBarImages::Pixels> CMFCToolBarImages::Split(const Pixels& pixels, CSize size) const
{
    std::vector<Pixels> images;
    const int width = m_sizeImage.cx, height = m_sizeImage.cy;
    const int count = std::max(1, static_cast<int>(size.cx / width));
    for (int i = 0; i < count; ++i) {
        Pixels image(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        for (int y = 0; y < std::min(height, static_cast<int>(size.cy)); ++y)
            for (int x = 0; x < width && i * width + x < size.cx; ++x)
                image[static_cast<size_t>(y * width + x)] =
                    pixels[static_cast<size_t>(y) * static_cast<size_t>(size.cx) + static_cast<size_t>(i * width + x)];
        images.push_back(std::move(image));
    }
    return images;
}

int CMFCToolBarImages::AddImage(HBITMAP bitmap, BOOL)
{
    CSize size;
    Pixels pixels;
    bool hasAlpha = false;
    if (!ReadPixels(bitmap, size, pixels, hasAlpha))
        return -1;
    if (m_sizeImage.cx <= 0 || m_sizeImage.cy <= 0)
        m_sizeImage = size;
    const int first = GetCount();
    for (auto& image : Split(pixels, size))
        m_images.push_back(std::move(image));
    return first;
}

BOOL CMFCToolBarImages::UpdateImage(int index, HBITMAP bitmap)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    CSize size;
    Pixels pixels;
    bool hasAlpha = false;
    if (!ReadPixels(bitmap, size, pixels, hasAlpha))
        return FALSE;
    m_images[static_cast<size_t>(index)] = Split(pixels, size).front();
    return TRUE;
}

int CMFCToolBarImages::AddImage(const CMFCToolBarImages& source, int index)
{
    if (index < 0 || index >= source.GetCount())
        return -1;
    if (m_sizeImage.cx <= 0 || m_sizeImage.cy <= 0)
        m_sizeImage = source.m_sizeImage;
    m_images.push_back(source.m_images[static_cast<size_t>(index)]);
    return GetCount() - 1;
}

BOOL CMFCToolBarImages::DeleteImage(int index)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    m_images.erase(m_images.begin() + index);
    return TRUE;
}

BOOL CMFCToolBarImages::Load(UINT resourceId)
{
    HBITMAP bitmap = ::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(resourceId));
    CSize size;
    Pixels pixels;
    bool hasAlpha = false;
    const bool read = ReadPixels(bitmap, size, pixels, hasAlpha);
    if (bitmap)
        ::DeleteObject(bitmap);
    if (!read)
        return FALSE;
    const bool opaque = std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0; });
    for (auto& pixel : pixels)
        pixel = opaque ? pixel | 0xFF000000u : CDrawingManager::PremultipliedPixel(pixel);
    if (m_sizeImage.cx <= 0 || m_sizeImage.cy <= 0)
        m_sizeImage = CSize(size.cy, size.cy);
    for (auto& image : Split(pixels, size))
        m_images.push_back(std::move(image));
    return TRUE;
}

HICON CMFCToolBarImages::ExtractIcon(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    const Pixels& picture = m_images[static_cast<size_t>(index)];
    void* bits = nullptr;
    HBITMAP colour = CDrawingManager::CreateBitmap_32(m_sizeImage, &bits);
    if (!colour)
        return nullptr;
    // Icons keep straight alpha.
    auto* out = static_cast<std::uint32_t*>(bits);
    for (size_t i = 0; i < picture.size(); ++i) {
        const std::uint32_t pixel = picture[i], alpha = pixel >> 24;
        const auto channel = [&](int shift) {
            return alpha == 0 ? 0u : std::min<std::uint32_t>(255, ((pixel >> shift) & 0xFF) * 255 / alpha) << shift;
        };
        out[i] = (alpha << 24) | channel(16) | channel(8) | channel(0);
    }
    HBITMAP mask = ::CreateBitmap(m_sizeImage.cx, m_sizeImage.cy, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = ::CreateIconIndirect(&info);
    ::DeleteObject(colour);
    if (mask)
        ::DeleteObject(mask);
    return icon;
}

std::vector<std::uint32_t> CMFCToolBarImages::GetPixels(int index) const
{
    return index >= 0 && index < GetCount() ? m_images[static_cast<size_t>(index)] : Pixels();
}

BOOL CMFCToolBarImages::Draw(CDC* dc, int x, int y, int index, BOOL disabled, BYTE alpha) const
{
    if (!dc || index < 0 || index >= GetCount())
        return FALSE;
    const int width = m_sizeImage.cx, height = m_sizeImage.cy;
    // A picture of another size than the list's is not drawn.
    if (m_images[static_cast<size_t>(index)].size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return FALSE;
    void* bits = nullptr;
    HBITMAP picture = CDrawingManager::CreateBitmap_32(m_sizeImage, &bits);
    if (!picture)
        return FALSE;
    const Pixels& source = m_images[static_cast<size_t>(index)];
    auto* target = static_cast<std::uint32_t*>(bits);
    for (size_t i = 0; i < source.size(); ++i)
        target[i] = disabled ? Greyed(source[i]) : source[i];
    HDC memory = ::CreateCompatibleDC(dc->m_hDC);
    HGDIOBJ old = ::SelectObject(memory, picture);
    const BOOL drawn = ::AlphaBlend(dc->m_hDC, x, y, width, height, memory, 0, 0, width, height,
                                    {AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA});
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::DeleteObject(picture);
    return drawn;
}

BOOL CMFCToolBarImages::PreMultiplyAlpha(HBITMAP bitmap)
{
    DIBSECTION section{};
    if (!bitmap || ::GetObjectW(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits ||
        section.dsBm.bmBitsPixel != 32)
        return FALSE;
    auto* row = static_cast<BYTE*>(section.dsBm.bmBits);
    for (LONG y = 0; y < std::abs(section.dsBm.bmHeight); ++y, row += section.dsBm.bmWidthBytes) {
        auto* pixels = reinterpret_cast<std::uint32_t*>(row);
        for (LONG x = 0; x < section.dsBm.bmWidth; ++x)
            pixels[x] = CDrawingManager::PremultipliedPixel(pixels[x]);
    }
    return TRUE;
}
