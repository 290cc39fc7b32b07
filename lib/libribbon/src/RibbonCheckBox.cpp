/*
 * Creates the MFC check box element, with the control's id serving also as its text.
 */
#include <libribbon/RibbonCheckBox.h>

namespace libribbon {

CRibbonCheckBox::CRibbonCheckBox(IRibbonEx& ribbon, const std::wstring& id)
    : IRibbonElementControlImpl(ribbon, id, false,
                                [&] { return new CMFCRibbonCheckBoxEx(CommandIdOf(ribbon, id), id.c_str()); })
{
}

} // namespace libribbon
