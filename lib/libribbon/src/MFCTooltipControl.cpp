#include <libribbon/MFCTooltipControl.h>

#include <stdexcept>

namespace libribbon {

void CMFCTooltipControl::SetImage(HBITMAP source)
{
    BITMAP description{};
    if (!source || ::GetObjectW(source, sizeof description, &description) == 0)
        return;
    const int width = description.bmWidth, height = std::abs(description.bmHeight);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP copy = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!copy)
        throw std::runtime_error("invalid bitmap data size");
    picture_.reset(copy, [](void* bitmap) { ::DeleteObject(static_cast<HBITMAP>(bitmap)); });
    size_ = CSize(width, height);
    HDC from = ::CreateCompatibleDC(nullptr);
    HDC to = ::CreateCompatibleDC(nullptr);
    HGDIOBJ oldFrom = ::SelectObject(from, source);
    HGDIOBJ oldTo = ::SelectObject(to, copy);
    ::BitBlt(to, 0, 0, width, height, from, 0, 0, SRCCOPY);
    ::SelectObject(from, oldFrom);
    ::SelectObject(to, oldTo);
    ::DeleteDC(from);
    ::DeleteDC(to);
}

HBITMAP CMFCTooltipControl::GetImage() const
{
    return static_cast<HBITMAP>(picture_.get());
}

void CMFCTooltipControl::ResetImage()
{
    picture_.reset();
    size_ = CSize();
}

void CMFCTooltipControl::CopyTooltipFrom(const CMFCTooltipControl& other)
{
    placement_ = other.placement_;
    picture_ = other.picture_;
    size_ = other.size_;
}

} // namespace libribbon
