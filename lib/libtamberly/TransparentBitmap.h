#pragma once

#include <mfc/gdi_object.h>

class CDC;

namespace libtamberly {

/// A bitmap with per-pixel (premultiplied) alpha that knows its own pixel size:
/// LoadBitmap stores it as the bitmap's dimension, which DrawBitmapAlphaBlended
/// takes as the source size. Held by shared pointers where it is shared.
class CTransparentBitmap : public CBitmap {
public:
    ~CTransparentBitmap() override;

    /// From the class library's resource module; FALSE when it is missing.
    BOOL LoadBitmap(UINT id);
};

} // namespace libtamberly

/// Draws the bitmap stretched into `rect` with per-pixel alpha (source-over,
/// constant alpha 255); fully transparent pixels leave the DC as it was.
void DrawBitmapAlphaBlended(libtamberly::CTransparentBitmap& bitmap, CDC& dc, const RECT& rect);
