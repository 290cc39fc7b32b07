#pragma once

#include <libribbon/MFCRibbonComboBoxEx.h>
#include <libribbon/RibbonComboBoxImpl.h>

namespace libribbon {

/// A combo box with or without an edit box, labelled and of a given width.
class CRibbonComboBox : public CRibbonComboBoxImpl<CMFCRibbonComboBoxEx> {
public:
    CRibbonComboBox(IRibbonEx& ribbon, const std::wstring& id, bool hasEditBox, int width, const std::wstring& label);
};

} // namespace libribbon
