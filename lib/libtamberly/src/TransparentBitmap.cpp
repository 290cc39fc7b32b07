/*
 * Loads a bitmap resource and draws it stretched over a rectangle, blended by its own alpha.
 * LoadBitmap stores the pixel size as the bitmap's dimension, and DrawBitmapAlphaBlended relies on
 * that for its source size.
 */
#include <libtamberly/TransparentBitmap.h>

#include <mfc/dc.h>

namespace libtamberly {

CTransparentBitmap::~CTransparentBitmap() = default;

BOOL CTransparentBitmap::LoadBitmap(UINT id)
{
    if (!CBitmap::LoadBitmap(id))
        return FALSE;
    BITMAP info{};
    GetBitmap(&info);
    SetBitmapDimension(info.bmWidth, info.bmHeight);
    return TRUE;
}

} // namespace libtamberly

void DrawBitmapAlphaBlended(libtamberly::CTransparentBitmap& bitmap, CDC& dc, const RECT& rect)
{
    const CSize size = bitmap.GetBitmapDimension();
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* previous = memory.SelectObject(&bitmap);
    // AC_SRC_ALPHA expects colours already multiplied by their alpha; 255 adds no further fading.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    dc.AlphaBlend(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, &memory, 0, 0, size.cx, size.cy,
                  blend);
    // The bitmap must leave this DC before another one can select it.
    if (previous)
        memory.SelectObject(previous);
}
