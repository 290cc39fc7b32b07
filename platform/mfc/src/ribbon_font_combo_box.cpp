/*
 * Fills a ribbon combo box with font families and can draw each one in its own typeface. The
 * constructor takes the fonts from source_ if one is set, otherwise from fontconfig through
 * InstalledFonts, and keeps those that pass Matches. Each item's data holds a heap-allocated
 * CMFCFontInfo owned by this combo, so ClearData and CopyFrom must treat that data as pointers.
 */
#include <mfc/ribbon_font_combo_box.h>

#include <mfc/dc.h>
#include <mfc/gdi_object.h>

#include <win32/text.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

IMPLEMENT_DYNCREATE(CMFCRibbonFontComboBox, CMFCRibbonComboBox)

BOOL CMFCRibbonFontComboBox::m_bDrawUsingFont = FALSE;
CMFCRibbonFontComboBox::FontSource CMFCRibbonFontComboBox::source_ = nullptr;

namespace {

/// The *_FONTTYPE kind of a fontconfig font format.
int FontType(const char* format)
{
    if (!format)
        return DEVICE_FONTTYPE;
    // Outline fonts are the ones that scale as TrueType fonts do.
    if (std::strcmp(format, "TrueType") == 0 || std::strcmp(format, "CFF") == 0)
        return TRUETYPE_FONTTYPE;
    if (std::strcmp(format, "PCF") == 0 || std::strcmp(format, "BDF") == 0)
        return RASTER_FONTTYPE;
    return DEVICE_FONTTYPE;
}

bool Matches(const CMFCFontInfo& font, int fontType, BYTE charSet, BYTE pitchAndFamily)
{
    // The font type is a bit mask, so a caller can combine several kinds and a font needs just one
    // of them.
    if (!(font.m_nType & fontType))
        return false;
    if (charSet != DEFAULT_CHARSET && font.m_nCharSet != charSet)
        return false;
    // The low four bits hold the pitch and the rest the family. FIXED_PITCH | FF_MODERN is 0x31,
    // so pitch becomes 1 and only the fixed pitch is compared.
    const BYTE pitch = pitchAndFamily & 0x0F;
    return pitch == DEFAULT_PITCH || (font.m_nPitchAndFamily & 0x0F) == pitch;
}

} // namespace

std::vector<CMFCFontInfo> CMFCRibbonFontComboBox::InstalledFonts()
{
    std::vector<CMFCFontInfo> fonts;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return fonts;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_SPACING, nullptr);
    // The empty pattern matches every font. If either allocation failed, set stays null, the loop
    // is skipped and the cleanup below still runs.
    FcFontSet* set = pattern && objects ? FcFontList(config, pattern, objects) : nullptr;
    // One entry per family: the first font of a family gives its kind.
    std::map<std::wstring, CMFCFontInfo> byName;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch || !family)
            continue;
        FcChar8* format = nullptr;
        FcPatternGetString(set->fonts[i], FC_FONTFORMAT, 0, &format);
        // A font without a spacing property leaves this value alone and so counts as proportional.
        int spacing = FC_PROPORTIONAL;
        FcPatternGetInteger(set->fonts[i], FC_SPACING, 0, &spacing);
        const std::wstring name = win32::Utf8ToWide(reinterpret_cast<const char*>(family));
        const BYTE pitch = spacing == FC_MONO || spacing == FC_CHARCELL ? FIXED_PITCH : VARIABLE_PITCH;
        // emplace keeps an existing entry, so later fonts of a family are ignored. The map also
        // puts the result in name order.
        byName.emplace(name, CMFCFontInfo(name.c_str(), L"", DEFAULT_CHARSET, pitch,
                                          FontType(reinterpret_cast<const char*>(format))));
    }
    for (auto& entry : byName)
        fonts.push_back(entry.second);
    if (set)
        FcFontSetDestroy(set);
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return fonts;
}

void CMFCRibbonFontComboBox::SetFontSource(FontSource source)
{
    // This affects combos constructed afterwards; existing lists stay as they are. A null source
    // brings back InstalledFonts.
    source_ = source;
}

CMFCRibbonFontComboBox::CMFCRibbonFontComboBox() = default;

CMFCRibbonFontComboBox::CMFCRibbonFontComboBox(UINT id, int fontType, BYTE charSet, BYTE pitchAndFamily, int width)
    : CMFCRibbonComboBox(id, TRUE, width)
{
    for (const CMFCFontInfo& font : source_ ? source_() : InstalledFonts())
        if (Matches(font, fontType, charSet, pitchAndFamily))
            AddItem(font.GetFullName(), reinterpret_cast<DWORD_PTR>(new CMFCFontInfo(font)));
}

CMFCRibbonFontComboBox::~CMFCRibbonFontComboBox()
{
    // The item data are plain integers to the list, so the descriptions behind them must be
    // deleted here.
    ClearData();
}

CMFCFontInfo* CMFCRibbonFontComboBox::GetFontDesc(int index) const
{
    return reinterpret_cast<CMFCFontInfo*>(GetItemData(index));
}

void CMFCRibbonFontComboBox::ClearData()
{
    for (DWORD_PTR& data : m_lstItemData) {
        delete reinterpret_cast<CMFCFontInfo*>(data);
        // Zeroing the entry makes a second ClearData harmless, and GetFontDesc then yields null
        // for that item.
        data = 0;
    }
}

void CMFCRibbonFontComboBox::CopyFrom(const CMFCRibbonBaseElement& source)
{
    CMFCRibbonComboBox::CopyFrom(source);
    // The base copy leaves the source's pointers in the list. Each is replaced by a clone, because
    // otherwise both combos would delete the same description.
    for (DWORD_PTR& data : m_lstItemData)
        if (data)
            data = reinterpret_cast<DWORD_PTR>(new CMFCFontInfo(*reinterpret_cast<const CMFCFontInfo*>(data)));
}

void CMFCRibbonFontComboBox::OnDrawDropListItem(CDC* dc, int index, CRect rect, BOOL highlighted)
{
    const CMFCFontInfo* font = GetFontDesc(index);
    if (!m_bDrawUsingFont || !font) {
        CMFCRibbonComboBox::OnDrawDropListItem(dc, index, rect, highlighted);
        return;
    }
    CFont face;
    // A negative height asks for a character height of 14 rather than a cell height.
    face.CreateFont(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, font->m_nCharSet, 0, 0, 0, font->m_nPitchAndFamily,
                    font->m_strName);
    CFont* old = dc->SelectObject(&face);
    CMFCRibbonComboBox::OnDrawDropListItem(dc, index, rect, highlighted);
    // The old font must be back in the device context before face is destroyed at the end of this
    // scope.
    dc->SelectObject(old);
}
