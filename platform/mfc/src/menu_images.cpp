#include <mfc/menu_images.h>

#include <mfc/dc.h>

namespace {

constexpr COLORREF kDefaults[] = {RGB(0, 0, 0), RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255),
                                  RGB(64, 64, 64)};
COLORREF colors[] = {kDefaults[0], kDefaults[1], kDefaults[2], kDefaults[3], kDefaults[4]};

} // namespace

void CMFCMenuImages::SetColor(IMAGE_STATE state, COLORREF color)
{
    colors[state] = color;
}

COLORREF CMFCMenuImages::GetColor(IMAGE_STATE state)
{
    return colors[state];
}

void CMFCMenuImages::ResetColors()
{
    for (int i = 0; i < 5; ++i)
        colors[i] = kDefaults[i];
}

void CMFCMenuImages::Draw(CDC* dc, IMAGES_IDS id, const CRect& rect, IMAGE_STATE state)
{
    const COLORREF color = colors[state];
    const CPoint centre = rect.CenterPoint();
    switch (id) {
    case IdArrowDown:
        for (int row = 0; row < 3; ++row)
            dc->FillSolidRect(centre.x - 3 + row, centre.y - 1 + row, 7 - 2 * row, 1, color);
        break;
    case IdArrowRight:
        for (int column = 0; column < 3; ++column)
            dc->FillSolidRect(centre.x - 1 + column, centre.y - 3 + column, 1, 7 - 2 * column, color);
        break;
    case IdCheck:
        for (int i = 0; i < 3; ++i)
            dc->FillSolidRect(centre.x - 3 + i, centre.y + i - 1, 1, 2, color);
        for (int i = 0; i < 5; ++i)
            dc->FillSolidRect(centre.x + i, centre.y + 1 - i, 1, 2, color);
        break;
    }
}
