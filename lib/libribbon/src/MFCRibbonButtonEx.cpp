#include <libribbon/MFCRibbonButtonEx.h>

#include <mfc/ribbon_cmd_ui.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonButtonEx, CMFCRibbonButton)

CMFCRibbonButtonEx::CMFCRibbonButtonEx() = default;

CMFCRibbonButtonEx::CMFCRibbonButtonEx(UINT id, LPCWSTR text, int smallImageIndex, int largeImageIndex)
    : CMFCRibbonControlImpl<CMFCRibbonButton>(id, text, smallImageIndex, largeImageIndex)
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
    // Opening the drop-down is no click on the button itself.
    if (HasMenu() && (!m_bIsDefaultCommand || IsMenuAreaHit(point))) {
        CMFCRibbonButton::OnClick(point);
        return;
    }
    if (auto* original = dynamic_cast<CMFCRibbonButtonEx*>(m_pOriginal)) {
        original->OnCheck(!original->checked_);
        CopyFrom(*original);
    } else {
        OnCheck(!checked_);
    }
    CMFCRibbonButton::OnClick(point);
}

void CMFCRibbonButtonEx::CopyFrom(const CMFCRibbonBaseElement& source)
{
    if (const auto* button = dynamic_cast<const CMFCRibbonButtonEx*>(&source)) {
        CopyControlFrom(*button);
        checked_ = button->checked_;
        checkable_ = button->checkable_;
        savedText_ = button->savedText_;
        groupMode_ = button->groupMode_;
    }
    CMFCRibbonButton::CopyFrom(source);
}

void CMFCRibbonButtonEx::SetCompactMode(BOOL compact)
{
    CMFCRibbonButton::SetCompactMode(groupMode_ && HasIntermediateMode() ? FALSE : compact);
}

void CMFCRibbonButtonEx::OnDraw(CDC* dc)
{
    // A group may have cleared the text of a grouped button with a picture.
    if (groupMode_ && !savedText_.empty())
        SetText(savedText_.c_str());
    CMFCRibbonButton::OnDraw(dc);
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
