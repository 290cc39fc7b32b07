/*
 * Supplies the shared combo box implementation with an MFC font combo element.
 */
#include <libribbon/RibbonFontComboBox.h>

namespace libribbon {

CRibbonFontComboBox::CRibbonFontComboBox(IRibbonEx& ribbon, const std::wstring& id)
    : CRibbonComboBoxImpl(ribbon, id, [&] { return new CMFCRibbonFontComboBoxEx(CommandIdOf(ribbon, id)); })
{
}

} // namespace libribbon
