#pragma once

#include <win32/resource.h>

namespace Gdiplus {
class Bitmap;
}

namespace dvkutils {

/// GDI+ started for as long as the holder lives. When the start-up fails the
/// token stays 0 and nothing is reported: later GDI+ calls fail on their own.
class gdiplus_holder {
public:
    gdiplus_holder();
    ~gdiplus_holder();
    gdiplus_holder(const gdiplus_holder&) = delete;
    gdiplus_holder& operator=(const gdiplus_holder&) = delete;

private:
    ULONG_PTR token_ = 0;
};

/// A new GDI+ bitmap of the image resource `id` (its low 16 bits) of `type` in
/// `module`, which the caller owns and deletes; null when the resource is
/// missing or empty or its bytes are no image. Nothing is left allocated on failure.
Gdiplus::Bitmap* load_image_from_resource(UINT id, HMODULE module, const wchar_t* type);

} // namespace dvkutils
