#pragma once

#include <memory>

namespace Gdiplus {
class Bitmap;
}

/// A greyed copy of the source for a disabled button: the same size and pixel
/// format, run through the image colour effect (0x888888 to 0xFFFFFF), with
/// its top-left pixel cleared to transparent. The source is left as it is.
/// Empty for an empty source or one that cannot be copied.
std::shared_ptr<Gdiplus::Bitmap> CreateDisabledImage(const std::shared_ptr<Gdiplus::Bitmap>& source);
