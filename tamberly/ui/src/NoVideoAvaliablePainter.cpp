/*
 * Paints a panel with a camera image and a line of text centred in a given rectangle. The
 * constructor loads the font, image and bitmap once, and Paint reuses them on whatever DC it is
 * handed.
 */
#include <tamberly_ui/NoVideoAvaliablePainter.h>

#include <dvkutils/bitmap_helpers.h>
#include <dvkutils/gdiplus.h>

#include <gdiplus/gdiplus.h>

#include <mfc/dc.h>
#include <mfc/win_app.h>

namespace libtamberly {

namespace {

constexpr UINT kCameraImage = 192;
constexpr UINT kPanelBitmap = 193;
constexpr int kImageSize = 68;
constexpr int kGap = 10;

} // namespace

CNoVideoAvaliablePainter::CNoVideoAvaliablePainter(const std::wstring& text) : text_(text)
{
    font_.Attach(::CreateFontW(16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, 0, 0, CLEARTYPE_QUALITY, 0, L"Tahoma"));
    image_.reset(dvkutils::load_image_from_resource(kCameraImage, AfxGetResourceHandle(), RT_RCDATA));
    panel_.LoadBitmap(kPanelBitmap);
}

CNoVideoAvaliablePainter::~CNoVideoAvaliablePainter() = default;

void CNoVideoAvaliablePainter::Paint(CDC& dc, const CRect& rect)
{
    dc.SetBkMode(TRANSPARENT);
    ::SetTextColor(dc, RGB(100, 100, 100));
    // The font must be selected before the text is measured; the old one goes back at the end so
    // that font_ is not left selected in the caller's DC.
    CFont* previous = dc.SelectObject(&font_);
    const CSize extent = dc.GetTextExtent(text_);
    const CPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    CRect image(centre.x - kImageSize / 2, centre.y - kImageSize / 2, centre.x - kImageSize / 2 + kImageSize,
                centre.y - kImageSize / 2 + kImageSize);
    CRect text(centre.x - extent.cx / 2, centre.y - extent.cy / 2, centre.x - extent.cx / 2 + extent.cx,
               centre.y - extent.cy / 2 + extent.cy);
    // Image and text stand centred as one group.
    image.OffsetRect(0, -(extent.cy + kGap) / 2);
    // With text 16 high, the image moves up 13 and the text down 39. The image then spans -47 to
    // 21 and the text 31 to 47 around the centre, leaving the gap of 10.
    text.OffsetRect(0, (kImageSize + kGap) / 2);

    // If the bitmap did not load, a plain dark fill takes its place.
    if (panel_.GetSafeHandle())
        StretchBitmap(&panel_, &dc, rect);
    else
        dc.FillSolidRect(&rect, RGB(40, 40, 44));
    if (image_) {
        // The block ends the Graphics object before GDI draws on the same DC again.
        Gdiplus::Graphics graphics(dc.GetSafeHdc());
        graphics.DrawImage(image_.get(), Gdiplus::Rect(image.left, image.top, image.Width(), image.Height()));
    }
    dc.DrawText(text_, &text, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    CBrush black(RGB(0, 0, 0));
    dc.FrameRect(&rect, &black);
    dc.SelectObject(previous);
}

} // namespace libtamberly
