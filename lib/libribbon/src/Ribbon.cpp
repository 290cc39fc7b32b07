/*
 * Joins the framework's ribbon bar with the wrappers for tabs, application button, application
 * menu and quick access panel. The constructor makes the button and the menu; Create then makes
 * the bar, attaches the menu to it and installs the ribbon tooltip class. The menu takes items
 * only once attached, so Create has to come before filling it. Lookups by id go to controls_, and
 * layout calls go to bar_.
 */
#include <libribbon/Ribbon.h>

#include <libribbon/ControlsIdentifierManagerImpl.h>
#include <libribbon/MFCRibbonTooltip.h>

#include <mfc/tooltip_manager.h>
#include <mfc/win_app.h>

#include <stdexcept>

namespace libribbon {

namespace {
constexpr DWORD kBarStyle = 0x50002800; // WS_CHILD | WS_VISIBLE | CBRS_TOP
constexpr UINT kBarId = 59398;
constexpr int kApplicationButtonSize = 45;
} // namespace

CRibbon::CRibbon(UINT smallImagesId, UINT largeImagesId)
    : tabs_(*this), applicationButton_(std::make_unique<CRibbonApplicationButton>(L"_ribbonApplicationButton_")),
      applicationMenu_(std::make_unique<CRibbonApplicationMenu>(L"", smallImagesId, largeImagesId)),
      smallImagesId_(smallImagesId)
{
    bar_.SetApplicationButton(&applicationButton_->GetMfcApplicationButton(),
                              CSize(kApplicationButtonSize, kApplicationButtonSize));
}

CRibbon::~CRibbon()
{
    // The bar outlives the button it draws.
    bar_.SetApplicationButton(nullptr, CSize());
}

bool CRibbon::Create(CWnd* owner)
{
    const bool made = bar_.Create(owner, kBarStyle, kBarId) != FALSE;
    // Runs whether or not the bar was made; the caller learns of a failure only from the return
    // value.
    applicationMenu_->Attach(this);
    // The tooltip manager belongs to CWinAppEx, so with any other application object this step is
    // skipped. The class is set for all tooltip types of the application, not just for this
    // ribbon.
    if (auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp())) {
        CMFCToolTipInfo params;
        params.m_bVislManagerTheme = TRUE;
        app->GetTooltipManager()->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL, RUNTIME_CLASS(CMFCRibbonTooltip), &params);
    }
    return made;
}

IRibbonQuickAccessPanel* CRibbon::GetQuickAccessPanel()
{
    // Made on the first request; later calls return the same object, which the ribbon owns.
    if (!quickAccess_)
        quickAccess_ = std::make_unique<CRibbonQuickAccessPanel>(*this, smallImagesId_);
    return quickAccess_.get();
}

void CRibbon::ToggleMinimized()
{
    CMFCRibbonCategory* active = bar_.GetActiveCategory();
    if (!active)
        return;
    // Read before anything changes, because both calls below depend on the old state: a minimized
    // bar gets its elements shown and its hide flags cleared, and the reverse otherwise.
    const bool minimized = IsMinimized();
    active->ShowElements(minimized);
    bar_.SetHideFlags(minimized ? 0 : CMFCRibbonBar::AFX_RIBBONBAR_HIDE_ELEMENTS);
    bar_.ForceRecalcLayout();
    if (bar_.GetSafeHwnd())
        bar_.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

bool CRibbon::IsMinimized() const
{
    return bar_.IsMinimizedState();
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
    // Only a manager built on the library's own implementation is accepted. Null fails the cast as
    // well, so passing it throws and keeps the current manager.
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
    // A null tab, or one of another implementation, is ignored.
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
