#include <libribbon/Ribbon.h>

#include <libribbon/ControlsIdentifierManagerImpl.h>

#include <stdexcept>

namespace libribbon {

namespace {
constexpr DWORD kBarStyle = 0x50002800; // WS_CHILD | WS_VISIBLE | CBRS_TOP
constexpr UINT kBarId = 59398;
} // namespace

CRibbon::CRibbon(UINT smallImagesId, UINT largeImagesId)
    : tabs_(*this), smallImagesId_(smallImagesId), largeImagesId_(largeImagesId)
{
}

CRibbon::~CRibbon() = default;

bool CRibbon::Create(CWnd* owner)
{
    return bar_.Create(owner, kBarStyle, kBarId) != FALSE;
}

IRibbonControl* CRibbon::GetControl(const std::wstring& id)
{
    return controls_.GetControl(id);
}

std::vector<IRibbonControl*>& CRibbon::GetControls(const std::wstring& id, std::vector<IRibbonControl*>& out)
{
    controls_.GetControls(id, out);
    return out;
}

void CRibbon::RecalcLayout()
{
    bar_.RecalcLayout();
}

void CRibbon::ForceRecalcLayout()
{
    bar_.ForceRecalcLayout();
}

void CRibbon::SetIdentifierManager(IControlsIdentifierManager* manager)
{
    if (!dynamic_cast<CControlsIdentifierManagerImpl<IControlsIdentifierManager>*>(manager))
        throw std::logic_error("IdentifierManager is not implemented IControlsIdentifierManager");
    identifierManager_ = manager;
}

bool CRibbon::FireControlEvent(const std::wstring& id)
{
    return libribbon::FireControlEvent(controls_, id);
}

void CRibbon::ShowTab(IRibbonTab* tab, bool show)
{
    auto* own = dynamic_cast<CRibbonTab*>(tab);
    if (!own)
        return;
    const int index = bar_.GetCategoryIndex(own->GetMfcCategory());
    if (index >= 0)
        bar_.ShowCategory(index, show);
}

void CRibbon::SetActiveTab(IRibbonTab* tab, bool forceRestore)
{
    if (auto* own = dynamic_cast<CRibbonTab*>(tab))
        bar_.SetActiveCategory(own->GetMfcCategory(), forceRestore);
}

} // namespace libribbon
