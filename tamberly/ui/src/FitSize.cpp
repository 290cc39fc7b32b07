/*
 * Scales a size up or down to fill a bound, keeping its aspect ratio.
 */
#include <tamberly_ui/FitSize.h>

#include <cmath>

namespace libtamberly {

CSize FitSize(const CSize& size, const CSize& bound)
{
    if (size.cx <= 0 || size.cy <= 0 || bound.cx <= 0 || bound.cy <= 0)
        return CSize(0, 0);
    const double aspect = static_cast<double>(size.cx) / static_cast<double>(size.cy);
    // Full width is tried first: 400 x 300 in 200 x 100 would need height 150, so the result is
    // 133 x 100.
    const int height = static_cast<int>(std::floor(bound.cx / aspect + 0.5));
    if (height <= bound.cy)
        return CSize(bound.cx, height);
    return CSize(static_cast<int>(std::floor(bound.cy * aspect + 0.5)), bound.cy);
}

} // namespace libtamberly
