#pragma once

// The small glyphs of menus and drop-downs (arrows, the check mark), drawn in
// one colour per state. The visual manager recolours the states to suit its
// style; the grey state draws the glyphs of disabled items.

#include <mfc/geometry.h>

#include <win32/gdi.h>

class CDC;

class CMFCMenuImages {
public:
    enum IMAGES_IDS { IdArrowDown, IdArrowRight, IdCheck };
    enum IMAGE_STATE { ImageBlack, ImageGray, ImageLtGray, ImageWhite, ImageDkGray };

    static void SetColor(IMAGE_STATE state, COLORREF color);
    static COLORREF GetColor(IMAGE_STATE state);
    /// The glyph centred in `rect`.
    static void Draw(CDC* dc, IMAGES_IDS id, const CRect& rect, IMAGE_STATE state = ImageBlack);
    /// The colours every state starts with.
    static void ResetColors();
};
