/*
 * Measures and draws text through a GDI device context. Font settles its size in pixels when it is
 * built; each text call then makes a GDI font from it, selects it, does its work and puts the
 * context back as it was. Failures travel as a stored status, from family to font to the Graphics
 * call, which refuses a failed font.
 */
#include <gdiplus/gdiplus.h>

#include <win32/gdi.h>

#include <cmath>
#include <cwchar>

namespace Gdiplus {

namespace {

constexpr REAL kPixelsPerPoint = 96.0f / 72.0f;

/// The GDI font of a GDI+ font; the caller deletes it.
HFONT MakeFont(const Font& font)
{
    // A negative height asks GDI for that character height; a positive one would mean the cell
    // height, which includes internal leading.
    return ::CreateFontW(-static_cast<int>(std::lround(font.GetPixelSize())), 0, 0, 0,
                         (font.GetStyle() & FontStyleBold) ? FW_BOLD : FW_NORMAL,
                         (font.GetStyle() & FontStyleItalic) ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                         ANTIALIASED_QUALITY, 0, font.GetFamilyName().c_str());
}

int Length(const WCHAR* text, INT length)
{
    // A negative length means the text runs up to its terminating null.
    return length < 0 ? static_cast<int>(std::wcslen(text)) : length;
}

} // namespace

FontFamily::FontFamily(const WCHAR* name, const void*) : name_(name ? name : L"")
{
    if (name_.empty())
        status_ = FontFamilyNotFound;
}

const FontFamily* FontFamily::GenericSansSerif()
{
    static const FontFamily family(L"Sans Serif");
    return &family;
}

Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit) : style_(style)
{
    if (!family || !family->IsAvailable() || emSize <= 0) {
        status_ = InvalidParameter;
        return;
    }
    family_ = family->GetName();
    pixels_ = unit == UnitPoint ? emSize * kPixelsPerPoint : emSize;
}

Status Graphics::SetTextRenderingHint(TextRenderingHint)
{
    return Ok;
}

Status Graphics::MeasureString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                               RectF* bounds) const
{
    if (status_ != Ok)
        return status_;
    if (!text || !font || !bounds || font->GetLastStatus() != Ok)
        return InvalidParameter;
    if (!dc_)
        return NotImplemented;
    HFONT gdiFont = MakeFont(*font);
    // The old font is kept because it has to be selected again before the new one is deleted: GDI
    // does not delete a font that is still selected.
    HGDIOBJ old = ::SelectObject(dc_, gdiFont);
    SIZE size{};
    ::GetTextExtentPoint32W(dc_, text, Length(text, length), &size);
    ::SelectObject(dc_, old);
    ::DeleteObject(gdiFont);
    *bounds = RectF(origin.X, origin.Y, static_cast<REAL>(size.cx), static_cast<REAL>(size.cy));
    return Ok;
}

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin, const Brush* brush)
{
    if (status_ != Ok)
        return status_;
    // The cast gives null both for a null brush and for one that is not solid, so a single test
    // below covers the two.
    const auto* solid = dynamic_cast<const SolidBrush*>(brush);
    if (!text || !font || !solid || font->GetLastStatus() != Ok)
        return InvalidParameter;
    if (!dc_)
        return NotImplemented;
    Color color;
    solid->GetColor(&color);
    // A COLORREF has no alpha, so without this exit a fully transparent brush would draw visible
    // text.
    if (color.GetA() == 0)
        return Ok;
    HFONT gdiFont = MakeFont(*font);
    HGDIOBJ old = ::SelectObject(dc_, gdiFont);
    const int mode = ::SetBkMode(dc_, TRANSPARENT);
    const COLORREF textColour = ::SetTextColor(dc_, color.ToCOLORREF());
    ::TextOutW(dc_, static_cast<int>(origin.X), static_cast<int>(origin.Y), text, Length(text, length));
    ::SetTextColor(dc_, textColour);
    ::SetBkMode(dc_, mode);
    ::SelectObject(dc_, old);
    ::DeleteObject(gdiFont);
    return Ok;
}

} // namespace Gdiplus
