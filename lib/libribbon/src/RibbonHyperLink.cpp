/*
 * Creates an MFC link element for the ribbon. The element accessor, sub-buttons, description
 * switch and command firing throw std::logic_error, so callers that treat it as an ordinary button
 * must expect that exception.
 */
#include <libribbon/RibbonHyperLink.h>

#include <stdexcept>

namespace libribbon {

CRibbonHyperLink::CRibbonHyperLink(IRibbonEx& ribbon, const std::wstring& id)
    : IRibbonButtonImpl(ribbon, id, false, [] { return new CMFCRibbonLinkCtrlEx(); })
{
}

CMFCRibbonLinkCtrlEx* CRibbonHyperLink::GetMfcButton() const
{
    throw std::logic_error("Not implemented");
}

IRibbonButton* CRibbonHyperLink::AddSubButton(const std::wstring&, const std::wstring&, int)
{
    throw std::logic_error("Not implemented");
}

void CRibbonHyperLink::SetAlwaysShowDescription(bool)
{
    throw std::logic_error("not implemented");
}

void CRibbonHyperLink::FireCommand()
{
    throw std::logic_error("not implemented");
}

} // namespace libribbon
