#pragma once

#include <win32/gdi.h>

namespace Gdiplus {
class Bitmap;
}

/// Recolours a bitmap in place along a colour ramp chosen by each pixel's
/// luminance, keeping its alpha: with the ramp 0x888888 to 0xFFFFFF a
/// coloured icon becomes a light grey one of the same shape. Without a ramp
/// the bitmap comes out unchanged. Made on the stack for one use.
class CImageColorEffect {
public:
    CImageColorEffect() = default;

    void SetColorRange(COLORREF from, COLORREF to);
    /// Other pixel formats are worked on as 32-bit ARGB and written back in
    /// their own format.
    void Apply(Gdiplus::Bitmap& bitmap) const;

private:
    // Brightness and contrast stay neutral (nothing in the program changes
    // them), so only the colour ramp is applied.
    COLORREF rampStart_ = 0;
    bool rampStartSet_ = false;
    COLORREF rampEnd_ = 0;
    bool rampEndSet_ = false;
};
