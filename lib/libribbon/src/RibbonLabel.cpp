/*
 * Creates an MFC label with empty text; callers set the text afterwards, and FireCommand throws
 * std::logic_error.
 */
#include <libribbon/RibbonLabel.h>

#include <stdexcept>

namespace libribbon {

CRibbonLabel::CRibbonLabel(IRibbonEx& ribbon, bool multiLine)
    : IRibbonElementControlImpl(ribbon, kId, false, [multiLine] { return new CMFCRibbonLabel(L"", multiLine); })
{
}

void CRibbonLabel::FireCommand()
{
    throw std::logic_error("not implemented");
}

} // namespace libribbon
