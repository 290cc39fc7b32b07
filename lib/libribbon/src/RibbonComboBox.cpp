/*
 * Creates the MFC combo box through a factory that captures the constructor's parameters by
 * reference, so it must run during construction.
 */
#include <libribbon/RibbonComboBox.h>

namespace libribbon {

CRibbonComboBox::CRibbonComboBox(IRibbonEx& ribbon, const std::wstring& id, bool hasEditBox, int width,
                                 const std::wstring& label)
    : CRibbonComboBoxImpl(ribbon, id, [&] {
          return new CMFCRibbonComboBoxEx(CommandIdOf(ribbon, id), hasEditBox, width, label.c_str(), -1);
      })
{
}

} // namespace libribbon
