/*
 * Holds a pair of equally sized 32-bit bitmaps, content and output, and the rectangle, start time
 * and scale they were cached for. EnsureSize must succeed before either getter is used, as they
 * throw without a bitmap.
 */
#include <libtamberly/TrackBitmap.h>

#include <algorithm>
#include <stdexcept>

namespace libtamberly {

bool CTrackBitmap::EnsureSize(int width, int height)
{
    const CSize kept = content_.GetSafeHandle() ? content_.GetBitmapDimension() : CSize(0, 0);
    if (content_.GetSafeHandle() && width <= kept.cx && height <= kept.cy)
        return true;
    Forget();
    content_.DeleteObject();
    output_.DeleteObject();
    // Each side only grows: 200 x 50 kept and 100 x 80 wanted give 200 x 80.
    const int newWidth = std::max<int>(width, kept.cx);
    const int newHeight = std::max<int>(height, kept.cy);
    if (!content_.CreateBitmap(newWidth, newHeight, 1, 32, nullptr) ||
        !output_.CreateBitmap(newWidth, newHeight, 1, 32, nullptr)) {
        content_.DeleteObject();
        output_.DeleteObject();
        return false;
    }
    // CreateBitmap does not record this dimension, and the next EnsureSize reads it to decide on
    // reuse.
    content_.SetBitmapDimension(newWidth, newHeight);
    output_.SetBitmapDimension(newWidth, newHeight);
    return true;
}

CBitmap& CTrackBitmap::GetContent()
{
    if (!content_.GetSafeHandle())
        throw std::logic_error("can't get uninitialized bitmap");
    return content_;
}

CBitmap& CTrackBitmap::GetOutput()
{
    if (!output_.GetSafeHandle())
        throw std::logic_error("can't get uninitialized bitmap");
    return output_;
}

void CTrackBitmap::SetCached(const RECT& rect, std::uint32_t startTime, std::uint32_t scale)
{
    cachedRect_ = rect;
    startTime_ = startTime;
    scale_ = scale;
}

} // namespace libtamberly
