#pragma once

#include <libribbon/MFCRibbonFontComboBoxEx.h>
#include <libribbon/RibbonComboBoxImpl.h>

namespace libribbon {

/// A combo box of the installed TrueType fonts.
class CRibbonFontComboBox : public CRibbonComboBoxImpl<CMFCRibbonFontComboBoxEx> {
public:
    CRibbonFontComboBox(IRibbonEx& ribbon, const std::wstring& id);
};

} // namespace libribbon
