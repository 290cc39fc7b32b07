/*
 * Creates a default MFC slider element for the given id; its FireCommand throws std::logic_error.
 */
#include <libribbon/RibbonSlider.h>

#include <stdexcept>

namespace libribbon {

CRibbonSlider::CRibbonSlider(IRibbonEx& ribbon, const std::wstring& id)
    : IRibbonElementControlImpl(ribbon, id, false, [] { return new CMFCRibbonSlider(); })
{
}

void CRibbonSlider::FireCommand()
{
    throw std::logic_error("not implemented");
}

} // namespace libribbon
