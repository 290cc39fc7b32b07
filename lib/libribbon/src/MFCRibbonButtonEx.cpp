#include <libribbon/MFCRibbonButtonEx.h>

#include <mfc/ribbon_cmd_ui.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonButtonEx, CMFCRibbonButton)

CMFCRibbonButtonEx::CMFCRibbonButtonEx() = default;

CMFCRibbonButtonEx::CMFCRibbonButtonEx(UINT id, LPCWSTR text, int smallImageIndex, int largeImageIndex)
    : CMFCRibbonButton(id, text, smallImageIndex, largeImageIndex)
{
}

void CMFCRibbonButtonEx::Disable(bool disable)
{
    m_bIsDisabled = disable;
    Redraw();
}

void CMFCRibbonButtonEx::OnCheck(BOOL check)
{
    checked_ = checkable_ && check ? 1 : 0;
    m_bIsChecked = checked_;
}

void CMFCRibbonButtonEx::SetCheckable(BOOL checkable)
{
    checkable_ = checkable ? 1 : 0;
    OnCheck(checked_);
}

void CMFCRibbonButtonEx::OnClick(CPoint point)
{
    if (auto* original = dynamic_cast<CMFCRibbonButtonEx*>(m_pOriginal)) {
        original->OnCheck(!original->checked_);
        CopyFrom(*original);
    } else {
        OnCheck(!checked_);
    }
    CMFCRibbonButton::OnClick(point);
}

void CMFCRibbonButtonEx::OnDraw(CDC* dc)
{
    if (groupMode_ == 1 && !savedText_.IsEmpty())
        SetText(savedText_);
    CMFCRibbonButton::OnDraw(dc);
}

void CMFCRibbonButtonEx::CopyFrom(const CMFCRibbonBaseElement& source)
{
    if (const auto* button = dynamic_cast<const CMFCRibbonButtonEx*>(&source)) {
        CopyTooltipFrom(*button);
        checked_ = button->checked_;
        checkable_ = button->checkable_;
        savedText_ = button->savedText_;
        groupMode_ = button->groupMode_;
    }
    CMFCRibbonButton::CopyFrom(source);
}

void CMFCRibbonButtonEx::OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL)
{
    if (!cmdUI)
        return;
    cmdUI->m_pUpdated = this;
    cmdUI->SetCheck(checked_);
    cmdUI->m_pUpdated = nullptr;
    CMFCRibbonButton::OnUpdateCmdUI(cmdUI, target, FALSE);
}

} // namespace libribbon
