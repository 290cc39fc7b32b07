// Slide pictures: the page of the presentation's file (slide_pages.h), or a
// sketch drawn from what the model knows. Shapes have no geometry in the
// model, so the sketch follows a title-and-content layout: the title (or
// centre title) at the top, the other texts below it in shape order.

#include "slide_picture.h"

#include "slide_pages.h"

#include <powerpoint/standin/presentation.h>
#include <powerpoint/standin/shapes.h>
#include <powerpoint/standin/slide.h>
#include <win32/gdi_surface.h>
#include <win32/path.h>
#include <win32/text.h>

#include <cmath>
#include <string>

namespace ppt {

namespace {

// A shape without a placeholder format goes with the body texts.
bool IsTitle(const CShape& shape)
{
    if (!shape.placeholderFormat)
        return false;
    const auto type = shape.placeholderFormat->type;
    return type == PowerPoint::ppPlaceholderTitle || type == PowerPoint::ppPlaceholderCenterTitle;
}

/// Paragraphs end at '\r' in the model; DrawText breaks lines at '\n'.
std::wstring Lines(std::wstring text)
{
    for (wchar_t& c : text)
        if (c == L'\r' || c == L'\v')
            c = L'\n';
    return text;
}

// The size of a slide that lost its presentation, in points.
constexpr float kSlideWidth = 720;
constexpr float kSlideHeight = 540;

// Draws text at sizes given in points into a DC it does not own. With 960 pixels for a 720-point
// slide the scale is 4/3, so 36 points become 48 pixels.
class Painter {
public:
    Painter(HDC dc, int width, double pixelsPerPoint) : dc_(dc), width_(width), scale_(pixelsPerPoint) {}

    int Points(double points) const { return static_cast<int>(std::lround(points * scale_)); }

    /// Draws the text word-wrapped from `top`, returns the bottom of what it drew.
    int Text(const std::wstring& text, int top, double sizeInPoints, int weight, UINT align)
    {
        // A negative height asks for the size of the characters without internal leading, as point
        // sizes are meant; 40 points at a scale of 4/3 give -53.
        HFONT font = CreateFontW(-Points(sizeInPoints), 0, 0, 0, weight, 0, 0, 0, 0, 0, 0, 0, 0, L"Calibri");
        HGDIOBJ old = SelectObject(dc_, font);
        const int margin = Points(36);
        RECT box{margin, top, width_ - margin, top};
        // Only measures: it sets the bottom, and may also move the right edge to fit the text. The
        // full width is put back afterwards, or a centred title would be centred in the narrowed
        // box.
        DrawTextW(dc_, text.c_str(), -1, &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        box.left = margin;
        box.right = width_ - margin;
        DrawTextW(dc_, text.c_str(), -1, &box, DT_WORDBREAK | DT_NOPREFIX | align);
        // The font has to leave the DC before it is deleted.
        SelectObject(dc_, old);
        DeleteObject(font);
        return box.bottom;
    }

private:
    HDC dc_;
    int width_;
    double scale_;
};

void DrawSketch(CSlide& slide, HDC dc, LONG width, LONG height, float slideWidth)
{
    HBRUSH background = CreateSolidBrush(slide.background);
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, background);
    DeleteObject(background);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));

    // The width alone sets the scale, for heights too, so letters keep their shape when the
    // picture has other proportions than the slide.
    Painter painter(dc, width, width / static_cast<double>(slideWidth));
    int top = painter.Points(36);
    for (const auto& shape : slide.Shapes().items)
        if (shape->visible != PowerPoint::msoFalse && IsTitle(*shape) && !shape->Text().empty())
            top = painter.Text(Lines(shape->Text()), top, 40, FW_NORMAL, DT_CENTER);
    // The other texts start at 144 points, or 18 points below a title that reaches past 126. At a
    // scale of 4/3 the first case is 168 + 24 = 192 pixels.
    top = std::max(top, painter.Points(126)) + painter.Points(18);
    for (const auto& shape : slide.Shapes().items)
        if (shape->visible != PowerPoint::msoFalse && !IsTitle(*shape) && !shape->Text().empty())
            top = painter.Text(Lines(shape->Text()), top, 24, FW_NORMAL, DT_LEFT) + painter.Points(12);
}

} // namespace

void DrawSlidePicture(CSlide& slide, CPresentation* presentation, HDC dc, void* bits, LONG width, LONG height)
{
    CSlidePages* pages = presentation ? presentation->Pages() : nullptr;
    // Draw writes straight into the pixels, past the DC. Four bytes a pixel leave no padding
    // between rows, hence the stride.
    if (pages && pages->Draw(slide.SlideID(), bits, width, height, width * 4))
        return;
    DrawSketch(slide, dc, width, height, presentation ? presentation->PageSetup().slideWidth : kSlideWidth);
}

// A zero size is worked out: both zero give the slide at 96 dots per inch (720 x 540 points become
// 960 x 720), and a single zero follows from the other side by the slide's proportions (height 360
// gives width 480). A null filter counts as empty text and is refused like any other that is not
// "png" after case folding.
HRESULT ExportSlidePicture(CSlide& slide, CPresentation* presentation, BSTR fileName, BSTR filterName, LONG width,
                           LONG height)
{
    const float slideWidth = presentation ? presentation->PageSetup().slideWidth : kSlideWidth;
    const float slideHeight = presentation ? presentation->PageSetup().slideHeight : kSlideHeight;
    const std::wstring filter = filterName ? std::wstring(filterName, SysStringLen(filterName)) : std::wstring();
    if (win32::FoldCase(filter) != L"png" || !fileName || width < 0 || height < 0 || slideWidth <= 0 ||
        slideHeight <= 0)
        return E_INVALIDARG;
    if (width == 0 && height == 0) {
        width = static_cast<LONG>(std::lround(slideWidth * 96 / 72));
        height = static_cast<LONG>(std::lround(slideHeight * 96 / 72));
    } else if (width == 0) {
        width = static_cast<LONG>(std::lround(height * slideWidth / slideHeight));
    } else if (height == 0) {
        height = static_cast<LONG>(std::lround(width * slideHeight / slideWidth));
    }
    std::string path;
    // Rounding can bring a derived side down to 0: width 1 of a 720 x 200 slide gives height 0.
    if (width <= 0 || height <= 0 || !win32::ToLinuxPath(std::wstring(fileName, SysStringLen(fileName)), path))
        return E_FAIL;

    BITMAPINFO info{};
    // The negative height makes the first row in memory the top one, as DrawSlidePicture expects.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!picture)
        return E_OUTOFMEMORY;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldBitmap = SelectObject(dc, picture);
    DrawSlidePicture(slide, presentation, dc, bits, width, height);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    // The pixels belong to the DIB section, so they are saved before the bitmap is deleted.
    const bool saved = win32::SavePixelsAsPng(path, bits, width, height, width * 4, false);
    DeleteObject(picture);
    return saved ? S_OK : E_FAIL;
}

} // namespace ppt
