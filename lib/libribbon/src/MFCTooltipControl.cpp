/*
 * Holds the picture and placement that an element adds to its tooltip. SetImage makes a 32-bit
 * copy of the source, and CopyTooltipFrom shares that copy by reference count, so the bitmap is
 * deleted with its last holder.
 */
#include <libribbon/MFCTooltipControl.h>

#include <mfc/drawing_manager.h>

#include <cstdlib>
#include <stdexcept>

namespace libribbon {

void CMFCTooltipControl::SetImage(HBITMAP source)
{
    BITMAP description{};
    // A null handle, or one that GetObjectW cannot describe, leaves the stored picture as it was.
    if (!source || ::GetObjectW(source, sizeof description, &description) == 0)
        return;
    const int width = description.bmWidth, height = std::abs(description.bmHeight);
    HBITMAP copy = CDrawingManager::CreateBitmap_32(CSize(width, height), nullptr);
    if (!copy)
        throw std::runtime_error("invalid bitmap data size");
    // This gives up only this element's share; elements that copied the old picture earlier keep
    // it.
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
