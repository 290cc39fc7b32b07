#pragma once

// A combo box listing the installed fonts (through fontconfig) of the kinds
// asked for, one item per family in name order; each item's data value is its
// CMFCFontInfo, which the element owns. With m_bDrawUsingFont the open list
// draws each name in its own face; an item without a description is drawn in
// the default font.

#include <mfc/font_info.h>
#include <mfc/ribbon_combo_box.h>

#include <vector>

class CMFCRibbonFontComboBox : public CMFCRibbonComboBox {
    DECLARE_DYNCREATE(CMFCRibbonFontComboBox)
public:
    /// Where the installed fonts come from; tests give their own list.
    using FontSource = std::vector<CMFCFontInfo> (*)();

    CMFCRibbonFontComboBox();
    /// width -1 takes the default width.
    CMFCRibbonFontComboBox(UINT id, int fontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE,
                           BYTE charSet = DEFAULT_CHARSET, BYTE pitchAndFamily = DEFAULT_PITCH, int width = -1);
    ~CMFCRibbonFontComboBox() override;

    /// Null out of range or for an item without a description.
    CMFCFontInfo* GetFontDesc(int index) const;
    void ClearData() override;
    /// The copy owns copies of the font descriptions.
    void CopyFrom(const CMFCRibbonBaseElement& source) override;
    void OnDrawDropListItem(CDC* dc, int index, CRect rect, BOOL highlighted) override;

    /// Null goes back to the fonts fontconfig knows.
    static void SetFontSource(FontSource source);
    static BOOL m_bDrawUsingFont;

private:
    static std::vector<CMFCFontInfo> InstalledFonts();
    static FontSource source_;
};
