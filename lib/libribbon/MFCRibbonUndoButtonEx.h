#pragma once

#include <libribbon/MFCRibbonControlImpl.h>

#include <mfc/ribbon_undo_button.h>

#include <string>

namespace libribbon {

/// The element of the undo and redo buttons. The picked count belongs to the
/// element whose list was last used; it is forgotten when that list closes
/// without a pick, when it is read, and when the element dies.
class CMFCRibbonUndoButtonEx : public CMFCRibbonControlImpl<CMFCRibbonUndoButton> {
    DECLARE_DYNCREATE(CMFCRibbonUndoButtonEx)
public:
    CMFCRibbonUndoButtonEx();
    CMFCRibbonUndoButtonEx(UINT id, LPCWSTR text);
    ~CMFCRibbonUndoButtonEx() override;

    /// The picked count when this element's list, or that of its copy on the
    /// quick access toolbar, was the last used (then forgotten), else 1.
    int TakeSelectedActionCount();
    void SetActionLabels(const std::wstring& one, const std::wstring& several, const std::wstring& cancel);
    void SetMaxMenuWidth(int pixels) { maxMenuWidth_ = pixels; }
    int GetMaxMenuWidth() const { return maxMenuWidth_; }
    void SetDisabledState(bool disabled) { disabled_ = disabled ? 1 : 0; }
    void RemoveRecentActions(int count);
    void KeepRecentActions(int count);

    void OnShowPopupMenu() override;
    void OnClick(CPoint point) override;
    void OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL disableIfNoHandler) override;
    void CopyFrom(const CMFCRibbonBaseElement& source) override;

protected:
    void OnClosePopupMenu(BOOL picked) override;

private:
    int disabled_ = 1;
    int maxMenuWidth_ = -1;
};

} // namespace libribbon
