#include <libribbon/MFCRibbonFontComboBoxEx.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonFontComboBoxEx, CMFCRibbonFontComboBox)

CMFCRibbonFontComboBoxEx::CMFCRibbonFontComboBoxEx() = default;

CMFCRibbonFontComboBoxEx::CMFCRibbonFontComboBoxEx(UINT id)
    : CMFCRibbonComboBoxImpl<CMFCRibbonFontComboBox>(id, TRUETYPE_FONTTYPE, DEFAULT_CHARSET, DEFAULT_PITCH, -1)
{
    // Vertical-writing fonts sort to the front; only those at the front go.
    while (GetCount() > 0 && GetFontDesc(0) && GetFontDesc(0)->GetFullName().Left(1) == L"@") {
        delete GetFontDesc(0);
        m_lstItemData.front() = 0;
        DeleteItem(0);
    }
    m_bDrawUsingFont = TRUE;
}

} // namespace libribbon
