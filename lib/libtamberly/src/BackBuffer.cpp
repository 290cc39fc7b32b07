/*
 * Keeps an off-screen bitmap that is reused between paints and grows on demand. GetMemoryDC
 * remembers the target and rectangle, and Flush copies the drawn pixels to that target, so the
 * target must stay valid between the two calls.
 */
#include <libtamberly/BackBuffer.h>

#include <mfc/dc.h>

#include <algorithm>
#include <stdexcept>

namespace libtamberly {

CBackBuffer::CBackBuffer() = default;

CBackBuffer::~CBackBuffer()
{
    Release();
}

void CBackBuffer::Release()
{
    // A bitmap must not be deleted while selected into a DC, so the original one goes back before
    // both are destroyed.
    if (memoryDC_ && previousBitmap_)
        SelectObject(*memoryDC_, previousBitmap_);
    previousBitmap_ = nullptr;
    memoryDC_.reset();
    bitmap_.reset();
}

CDC* CBackBuffer::GetMemoryDC(CDC* target, const RECT& rect)
{
    // An inverted rectangle would wrap to a huge unsigned size.
    const auto w = static_cast<std::uint32_t>(std::max<LONG>(0, rect.right - rect.left));
    const auto h = static_cast<std::uint32_t>(std::max<LONG>(0, rect.bottom - rect.top));
    std::uint32_t width = width_;
    if (w > width_) {
        const auto screen = static_cast<std::uint32_t>(std::max(0, GetSystemMetrics(SM_CXSCREEN)));
        // Growing in large steps avoids a new bitmap for every small widening. On a 1920 pixel
        // screen a first request for 800 gives 1920, and a later one for 2000 gives 3840.
        width = std::max({w, 2 * width_, screen});
    }
    if (width != width_ || h > height_) {
        Release();
        auto dc = std::make_unique<CDC>();
        auto bitmap = std::make_unique<CBitmap>();
        if (dc->CreateCompatibleDC(target) &&
            bitmap->CreateCompatibleBitmap(target, static_cast<int>(width), static_cast<int>(h))) {
            previousBitmap_ = SelectObject(*dc, *bitmap);
            memoryDC_ = std::move(dc);
            bitmap_ = std::move(bitmap);
            // The size is recorded only for a buffer that exists.
            width_ = width;
            height_ = h;
        } else {
            // Zero sizes make the next request that is not empty try the allocation again.
            width_ = 0;
            height_ = 0;
        }
    }
    target_ = target;
    rect_ = rect;
    if (!memoryDC_)
        throw std::logic_error("Unable to get memory DC");
    return memoryDC_.get();
}

void CBackBuffer::Flush()
{
    if (!target_ || !memoryDC_)
        throw std::logic_error("Unable to flush back buffer");
    // Only the size of the rectangle is used; copying starts at 0, 0 in both DCs.
    target_->BitBlt(0, 0, rect_.right - rect_.left, rect_.bottom - rect_.top, memoryDC_.get(), 0, 0, SRCCOPY);
}

} // namespace libtamberly
