#pragma once

#include <win32/gdi.h>

#include <cstdint>
#include <memory>

class CBitmap;
class CDC;

namespace libtamberly {

/// An off-screen bitmap in which a window paints before the result is copied
/// to the screen in one step. It grows, never shrinks in width, and keeps no
/// content when it is made again. Used on the thread that paints.
class CBackBuffer {
public:
    CBackBuffer();
    virtual ~CBackBuffer();
    CBackBuffer(const CBackBuffer&) = delete;
    CBackBuffer& operator=(const CBackBuffer&) = delete;

    /// A memory DC covering `rect`'s size, compatible with `target` (a valid
    /// DC). A wider rectangle makes the width the largest of its width, twice
    /// the old width and the screen's; a taller one, or a wider one, makes the
    /// height exactly the rectangle's. An inverted rectangle counts as empty.
    /// Throws std::logic_error "Unable to get memory DC" while there is none.
    CDC* GetMemoryDC(CDC* target, const RECT& rect);
    /// Copies the last rectangle's size from the buffer's origin to the
    /// target's origin. Throws std::logic_error "Unable to flush back buffer"
    /// before the first GetMemoryDC.
    void Flush();

private:
    void Release();

    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    std::unique_ptr<CBitmap> bitmap_;
    std::unique_ptr<CDC> memoryDC_;
    HGDIOBJ previousBitmap_ = nullptr;
    CDC* target_ = nullptr;
    RECT rect_{0, 0, 0, 0};
};

} // namespace libtamberly
