#pragma once

// Small buttons side by side as one unit of a panel, in one frame. The group
// owns its buttons; each keeps its own command, highlight and click. A button
// with a small image is drawn with its image alone.

#include <mfc/ribbon_base_element.h>

#include <memory>
#include <vector>

class CMFCRibbonButtonsGroup : public CMFCRibbonBaseElement {
    DECLARE_DYNCREATE(CMFCRibbonButtonsGroup)
public:
    CMFCRibbonButtonsGroup();
    ~CMFCRibbonButtonsGroup() override;

    /// The group takes ownership; a null button is refused.
    void AddButton(CMFCRibbonBaseElement* button);
    int GetCount() const { return static_cast<int>(m_arButtons.size()); }
    CMFCRibbonBaseElement* GetButton(int index) const;

    CSize GetRegularSize(CDC* dc) override;
    void SetRect(const CRect& rect) override;
    void OnDraw(CDC* dc) override;
    CMFCRibbonBaseElement* HitTest(CPoint point) override;
    void OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL disableIfNoHandler) override;

protected:
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_arButtons;
    std::vector<int> m_arWidths;
};
