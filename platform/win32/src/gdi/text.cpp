// Text with pango over one font family the project installs (DejaVu Sans), so
// that every requested face draws, and measures, the same on every machine.

#include "objects.h"

#include <win32/error.h>
#include <win32/text.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

using namespace win32::gdi;

namespace {

const char* const kFamily = "DejaVu Sans";
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

/// One font map for the process; pango's objects are used under the mutex.
struct Fonts {
    std::mutex mutex;
    PangoFontMap* map = nullptr;
    PangoContext* context = nullptr;
    // Stays in force when pango gives no usable metrics.
    double cellPerEm = 1.164; // ascent + descent of DejaVu Sans in ems
};

cairo_font_options_t* FontOptions()
{
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        // Without hinting of outlines or metrics, glyph advances are not rounded to whole pixels
        // and widths scale evenly with the font size.
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        return o;
    }();
    return options;
}

Fonts& TheFonts()
{
    // Built once on first use, before any caller can lock the mutex inside it; the language makes
    // concurrent first calls wait for the initialiser.
    static Fonts* fonts = [] {
        auto* f = new Fonts;
        f->map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        // Only the project's own font files, so that other installed fonts never
        // take part in matching.
        FcConfig* config = FcConfigCreate();
        bool added = false;
        // The call stands left of the || so that the second file is added even when the first
        // succeeded. One loaded file is enough to replace the map's default configuration.
        for (const char* file : kFontFiles)
            added = FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file)) || added;
        if (added && f->map && PANGO_IS_FC_FONT_MAP(f->map))
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(f->map), config);
        // Drops only this function's reference; a font map that was given the configuration holds
        // its own.
        FcConfigDestroy(config);
        f->context = pango_font_map_create_context(f->map);
        pango_cairo_context_set_font_options(f->context, FontOptions());
        PangoFontDescription* description = pango_font_description_new();
        pango_font_description_set_family(description, kFamily);
        // Measuring at 1000 pixels keeps rounding small: a cell of 1164 pixels gives 1.164 cells
        // per em.
        pango_font_description_set_absolute_size(description, 1000.0 * PANGO_SCALE);
        PangoFontMetrics* metrics = pango_context_get_metrics(f->context, description, nullptr);
        if (metrics) {
            const double cell = pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics);
            if (cell > 0)
                f->cellPerEm = cell / PANGO_SCALE / 1000.0;
            pango_font_metrics_unref(metrics);
        }
        pango_font_description_free(description);
        return f;
    }();
    return *fonts;
}

std::string ToUtf8(const wchar_t* text, int length)
{
    // Null gives an empty string. A negative length reads up to the terminator; any other length
    // is taken as it is, so the text needs no terminator.
    if (!text)
        return {};
    return win32::WideToUtf8(length < 0 ? std::wstring(text) : std::wstring(text, static_cast<std::size_t>(length)));
}

/// A layout in the DC's font; the caller holds the fonts' mutex and unrefs it.
PangoLayout* MakeLayout(const Fonts& fonts, const Font& font, const std::string& text)
{
    const LOGFONTW& lf = font.logFont;
    double emPixels;
    // A negative height is the em size itself, a positive one the whole cell, and zero counts as a
    // cell of 16. With 1.164 cells per em, -16 gives an em of 16 pixels and 16 gives about 13.7.
    if (lf.lfHeight < 0)
        emPixels = -lf.lfHeight;
    else
        emPixels = (lf.lfHeight == 0 ? 16 : lf.lfHeight) / fonts.cellPerEm;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, kFamily);
    pango_font_description_set_absolute_size(description, emPixels * PANGO_SCALE);
    pango_font_description_set_weight(
        description, static_cast<PangoWeight>(lf.lfWeight == 0 ? FW_NORMAL : std::min<LONG>(lf.lfWeight, 1000)));
    pango_font_description_set_style(description, lf.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    PangoLayout* layout = pango_layout_new(fonts.context);
    pango_layout_set_font_description(layout, description);
    // The layout has copied the description, so it can go at once; the attribute list below is
    // likewise released after the layout took its own reference.
    pango_font_description_free(description);
    if (lf.lfUnderline || lf.lfStrikeOut) {
        PangoAttrList* attributes = pango_attr_list_new();
        // New attributes span the whole text, so no start or end index is set.
        if (lf.lfUnderline)
            pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (lf.lfStrikeOut)
            pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

SIZE Extent(PangoLayout* layout)
{
    // The logical rectangle counts advances and line height, not ink, so spaces have width too.
    // Sizes round up so that the text fits: 10241 pango units, just over 10 pixels, become 11.
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return SIZE{static_cast<LONG>(std::ceil(static_cast<double>(logical.width) / PANGO_SCALE)),
                static_cast<LONG>(std::ceil(static_cast<double>(logical.height) / PANGO_SCALE))};
}

void SetColor(cairo_t* cr, COLORREF color)
{
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

// Draws the layout with its top left at (x, y), on the background when the DC is opaque.
void Show(DeviceContext& dc, cairo_t* cr, PangoLayout* layout, double x, double y, SIZE size)
{
    // The background covers the size passed in, which may be wider than the text: DrawTextW passes
    // the full rectangle width for a layout with a set width. It is filled first, or it would hide
    // the text.
    if (dc.state.bkMode == OPAQUE) {
        cairo_rectangle(cr, x, y, size.cx, size.cy);
        SetColor(cr, dc.state.bkColor);
        cairo_fill(cr);
    }
    SetColor(cr, dc.state.textColor);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
}

std::wstring StripPrefixes(const std::wstring& text)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the '&' and copies whatever follows unseen, so "A && &B" becomes "A & B". An '&'
        // at the very end is dropped.
        if (text[i] == L'&' && i + 1 < text.size())
            ++i; // "&&" is one '&'; "&x" marks a mnemonic
        else if (text[i] == L'&')
            continue;
        out += text[i];
    }
    return out;
}

} // namespace

// The font map lives as long as the process; fontconfig keeps its patterns
// where a leak checker cannot see them, so its allocations are not reported.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

BOOL GetTextExtentPoint32W(HDC handle, LPCWSTR text, int length, LPSIZE size)
{
    auto dc = FindDC(handle);
    // A null text is accepted only with length 0. The font is used without a check below, so the
    // DC must have one selected.
    if (!dc || !size || (!text && length > 0) || length < 0)
        return FALSE;
    Fonts& fonts = TheFonts();
    std::lock_guard<std::mutex> lock(fonts.mutex);
    PangoLayout* layout = MakeLayout(fonts, *dc->state.font, ToUtf8(text, length));
    *size = Extent(layout);
    // An empty string has no width but keeps the height of one line.
    if (length == 0)
        size->cx = 0;
    g_object_unref(layout);
    return TRUE;
}

BOOL TextOutW(HDC handle, int x, int y, LPCWSTR text, int length)
{
    auto dc = FindDC(handle);
    if (!dc || (!text && length > 0) || length < 0)
        return FALSE;
    // Returns before the current position is read or moved.
    if (length == 0)
        return TRUE;
    Fonts& fonts = TheFonts();
    std::unique_lock<std::mutex> lock(fonts.mutex);
    PangoLayout* layout = MakeLayout(fonts, *dc->state.font, ToUtf8(text, length));
    const SIZE size = Extent(layout);
    const int baseline = pango_layout_get_baseline(layout) / PANGO_SCALE;
    const UINT align = dc->state.textAlign;
    const bool updateCurrent = (align & TA_UPDATECP) != 0;
    if (updateCurrent) {
        // With TA_UPDATECP the x and y arguments are ignored and the text starts from the DC's
        // current position, in logical units.
        x = dc->state.position.x;
        y = dc->state.position.y;
    }
    // The reference point is on the text where the alignment puts it.
    int left = x;
    // TA_CENTER contains the bit of TA_RIGHT, so the full mask is compared first; TA_BASELINE and
    // TA_BOTTOM overlap in the same way. For x = 100 and a width of 31, centred text starts at 85
    // and right-aligned text at 69.
    if ((align & TA_CENTER) == TA_CENTER)
        left = x - size.cx / 2;
    else if (align & TA_RIGHT)
        left = x - size.cx;
    int top = y;
    if ((align & TA_BASELINE) == TA_BASELINE)
        top = y - baseline;
    else if (align & TA_BOTTOM)
        top = y - size.cy;
    // Left-aligned text moves the position to its right edge, right-aligned text to its left edge,
    // so the next call continues from there. This happens even when the DC has no pixels to draw
    // on.
    if (updateCurrent)
        dc->state.position.x = (align & TA_RIGHT) && (align & TA_CENTER) != TA_CENTER ? left : left + size.cx;
    {
        // Kept in a block of its own: the canvas's destructor writes 24-bit and monochrome pixels
        // back, here while the fonts' mutex is still held.
        CairoCanvas canvas(*dc);
        if (canvas.Get())
            Show(*dc, canvas.Get(), layout, left, top, size);
    }
    g_object_unref(layout);
    return TRUE;
}

BOOL GetTextMetricsW(HDC handle, TEXTMETRICW* metrics)
{
    auto dc = FindDC(handle);
    if (!dc || !metrics)
        return FALSE;
    Fonts& fonts = TheFonts();
    std::lock_guard<std::mutex> lock(fonts.mutex);
    const LOGFONTW& font = dc->state.font->logFont;
    auto measure = [&](const char* text, int* baseline) {
        PangoLayout* layout = MakeLayout(fonts, *dc->state.font, text);
        const SIZE size = Extent(layout);
        if (baseline)
            *baseline = pango_layout_get_baseline(layout) / PANGO_SCALE;
        g_object_unref(layout);
        return size;
    };
    int baseline = 0;
    // One letter is enough for the vertical values, as the line height comes from the font and not
    // from the glyph.
    const SIZE cell = measure("x", &baseline);
    *metrics = TEXTMETRICW{};
    metrics->tmHeight = cell.cy;
    metrics->tmAscent = baseline;
    // Taken as the remainder, so ascent and descent add up to the height despite rounding.
    metrics->tmDescent = cell.cy - baseline;
    const LONG em = font.lfHeight < 0
                        ? -font.lfHeight
                        : static_cast<LONG>(std::lround((font.lfHeight ? font.lfHeight : 16) / fonts.cellPerEm));
    // The part of the cell beyond the em: a height of -16 with a cell of 19 gives 3.
    metrics->tmInternalLeading = std::max<LONG>(0, cell.cy - em);
    metrics->tmAveCharWidth = cell.cx;
    metrics->tmMaxCharWidth = measure("W", nullptr).cx;
    metrics->tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
    metrics->tmDigitizedAspectX = metrics->tmDigitizedAspectY = 96;
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFFFC;
    metrics->tmDefaultChar = L'?';
    metrics->tmBreakChar = L' ';
    metrics->tmItalic = font.lfItalic;
    metrics->tmUnderlined = font.lfUnderline;
    metrics->tmStruckOut = font.lfStrikeOut;
    metrics->tmPitchAndFamily = 0x06 | 0x20; // outline font, proportional, sans serif
    metrics->tmCharSet = font.lfCharSet;
    return TRUE;
}

int DrawTextW(HDC handle, LPCWSTR text, int length, LPRECT rect, UINT format)
{
    auto dc = FindDC(handle);
    if (!dc || !rect || !text)
        return 0;
    std::wstring wide = length < 0 ? std::wstring(text) : std::wstring(text, static_cast<std::size_t>(length));
    if (!(format & DT_NOPREFIX))
        wide = StripPrefixes(wide);
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    std::wstring lines;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        // Skips the '\r' of a pair and lets the '\n' end the line; a lone '\r' ends one too.
        // "a\r\nb" becomes "a b" with DT_SINGLELINE and two lines without it.
        if (wide[i] == L'\r' && i + 1 < wide.size() && wide[i + 1] == L'\n')
            continue; // "\r\n" is one line end
        const bool lineEnd = wide[i] == L'\r' || wide[i] == L'\n';
        lines += lineEnd ? (singleLine ? L' ' : L'\n') : wide[i];
    }
    wide = std::move(lines);
    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    Fonts& fonts = TheFonts();
    std::unique_lock<std::mutex> lock(fonts.mutex);
    PangoLayout* layout = MakeLayout(fonts, *dc->state.font, ToUtf8(wide.data(), static_cast<int>(wide.size())));
    // Word breaking wins over an ellipsis, but a single line never wraps.
    if ((format & DT_WORDBREAK) && !singleLine) {
        // At least one pixel, because pango takes a negative width as none and the test for
        // wrapped below relies on a width being set.
        pango_layout_set_width(layout, std::max(width, 1) * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    } else if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS)) {
        pango_layout_set_width(layout, std::max(width, 1) * PANGO_SCALE);
        pango_layout_set_ellipsize(layout, format & DT_PATH_ELLIPSIS ? PANGO_ELLIPSIZE_MIDDLE : PANGO_ELLIPSIZE_END);
    }
    pango_layout_set_alignment(layout, format & DT_CENTER  ? PANGO_ALIGN_CENTER
                                       : format & DT_RIGHT ? PANGO_ALIGN_RIGHT
                                                           : PANGO_ALIGN_LEFT);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    SIZE size = Extent(layout);
    if (wide.empty())
        size.cx = 0;
    // True for ellipsized text as well as for word-broken text: both gave the layout a width.
    const bool wrapped = pango_layout_get_width(layout) >= 0;
    if (format & DT_CALCRECT) {
        g_object_unref(layout);
        // Only right and bottom change, and nothing is drawn. A layout with a width reports no
        // more than that width, even after rounding up; otherwise the text's own width counts.
        rect->right = rect->left + (wrapped && !wide.empty() ? std::min<LONG>(size.cx, std::max(width, 1)) : size.cx);
        rect->bottom = rect->top + size.cy;
        return size.cy;
    }
    // Without a layout width the block is placed by hand; pango aligns its lines within it.
    double x = rect->left;
    // Pango aligns within the layout's width itself. A line too wide for it can start at a
    // negative offset, say -5; moving the layout 5 to the right puts its start back at the left
    // edge.
    if (wrapped)
        x = rect->left - (logical.x < 0 ? logical.x : 0);
    else if (format & DT_CENTER)
        x = rect->left + (width - size.cx) / 2.0;
    else if (format & DT_RIGHT)
        x = rect->right - size.cx;
    double y = rect->top;
    // Vertical placement needs DT_SINGLELINE; other text starts at the top. Text taller than the
    // rectangle gets a negative offset: heights 20 and 25 give -3.
    if (singleLine && (format & DT_VCENTER))
        y = rect->top + std::floor((height - size.cy) / 2.0);
    else if (singleLine && (format & DT_BOTTOM))
        y = rect->bottom - size.cy;
    {
        CairoCanvas canvas(*dc);
        if (cairo_t* cr = canvas.Get()) {
            // Narrows the clip the canvas already has; with DT_NOCLIP the DC's own clipping still
            // applies.
            if (!(format & DT_NOCLIP)) {
                cairo_rectangle(cr, rect->left, rect->top, width, height);
                cairo_clip(cr);
            }
            Show(*dc, cr, layout, std::floor(x), y, SIZE{wrapped ? width : size.cx, size.cy});
        }
    }
    g_object_unref(layout);
    // Counts from the rectangle's top to the text's bottom: text 20 high centred in 30 starts at 5
    // and returns 25.
    if (singleLine && (format & (DT_VCENTER | DT_BOTTOM)))
        return static_cast<int>(y - rect->top) + size.cy;
    return size.cy;
}
