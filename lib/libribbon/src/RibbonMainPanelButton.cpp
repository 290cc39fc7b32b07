/*
 * Builds a main panel button whose id doubles as its initial text.
 */
#include <libribbon/RibbonMainPanelButton.h>

namespace libribbon {

CRibbonMainPanelButton::CRibbonMainPanelButton(IRibbonEx& ribbon, const std::wstring& id, bool released)
    : IRibbonButtonImpl(ribbon, id, id, released)
{
}

} // namespace libribbon
