#include <libribbon/ImageColorEffect.h>

#include <gdiplus/gdiplus.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

void CImageColorEffect::SetColorRange(COLORREF from, COLORREF to)
{
    rampStart_ = from;
    rampEnd_ = to;
    rampStartSet_ = rampEndSet_ = true;
}

void CImageColorEffect::Apply(Gdiplus::Bitmap& bitmap) const
{
    // The neutral factors leave the channel table the identity.
    std::array<BYTE, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[static_cast<size_t>(i)] = static_cast<BYTE>(i);

    const Gdiplus::Rect all(0, 0, static_cast<INT>(bitmap.GetWidth()), static_cast<INT>(bitmap.GetHeight()));
    Gdiplus::BitmapData data{};
    if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite, Gdiplus::PixelFormat32bppARGB,
                        &data) != Gdiplus::Ok)
        return;
    const bool ramp = rampStartSet_ && rampEndSet_;
    auto channel = [](COLORREF from, COLORREF to, int shift, float luminance) {
        const int start = static_cast<int>((from >> shift) & 0xFF), end = static_cast<int>((to >> shift) & 0xFF);
        return static_cast<BYTE>(std::clamp(
            static_cast<int>(static_cast<float>(start) + static_cast<float>(end - start) * luminance), 0, 255));
    };
    for (UINT y = 0; y < data.Height; ++y) {
        BYTE* row = static_cast<BYTE*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride;
        for (UINT x = 0; x < data.Width; ++x) {
            BYTE* pixel = row + 4 * x; // blue, green, red, alpha
            BYTE blue = pixel[0], green = pixel[1], red = pixel[2];
            if (ramp) {
                const float luminance = (0.27f * red + 0.67f * green + 0.06f * blue) / 255.0f;
                // COLORREF holds red in its low byte, then green, then blue.
                red = channel(rampStart_, rampEnd_, 0, luminance);
                green = channel(rampStart_, rampEnd_, 8, luminance);
                blue = channel(rampStart_, rampEnd_, 16, luminance);
            }
            pixel[0] = table[blue];
            pixel[1] = table[green];
            pixel[2] = table[red];
        }
    }
    bitmap.UnlockBits(&data);
}
