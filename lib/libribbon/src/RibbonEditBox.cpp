/*
 * Creates an MFC edit element of fixed width with the id as its label; its FireCommand throws
 * std::logic_error.
 */
#include <libribbon/RibbonEditBox.h>

#include <stdexcept>

namespace libribbon {

CRibbonEditBox::CRibbonEditBox(IRibbonEx& ribbon, const std::wstring& id)
    : IRibbonElementControlImpl(ribbon, id, false,
                                [&] { return new CMFCRibbonEditEx(CommandIdOf(ribbon, id), kWidth, id.c_str(), -1); })
{
}

void CRibbonEditBox::FireCommand()
{
    throw std::logic_error("not implemented");
}

} // namespace libribbon
