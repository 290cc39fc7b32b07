#pragma once

// A pane docked to an edge of its frame. With a gripper it has a caption
// strip (a small window of its own above the pane) that shows the caption
// and, for AFX_CBRS_CLOSE, a close button: pressing it hides the pane and
// lays the frame out again.

#include <mfc/base_pane.h>

#include <memory>

class CPaneCaption;

class CDockablePane : public CBasePane {
    DECLARE_DYNAMIC(CDockablePane)
public:
    static constexpr int kCaptionHeight = 20;

    CDockablePane();
    ~CDockablePane() override;

    /// `style` holds the window style and the alignment (CBRS_LEFT, ...);
    /// `rect` gives the docked width (left, right) or height (top, bottom).
    using CWnd::Create;
    virtual BOOL Create(LPCWSTR caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id, DWORD style,
                        DWORD tabbedStyle = AFX_CBRS_REGULAR_TABS,
                        DWORD controlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE);
    BOOL IsPaneVisible() const override;
    void ShowPane(BOOL show, BOOL delay, BOOL activate) override;
    /// The caption strip, null without a gripper.
    CWnd* GetCaptionWnd() const;
    /// The close button in the caption strip's client coordinates (empty without one).
    CRect GetCloseButtonRect() const;
    BOOL HasGripper() const { return m_bHasGripper; }
    void SetWindowText(LPCWSTR text);
    /// The pane's minimum size along its axis.
    virtual void GetMinSize(CSize& size) const;
    /// The caption's close button was pressed: hides the pane. Panes that
    /// remember their visibility call this first, then record the change.
    virtual void OnPressCloseButton();

    int GetExtraExtent() const override;
    void OnSetFocus(CWnd* oldWnd);
    void OnDestroy();

protected:
    friend class CPaneCaption;
    BOOL m_bHasGripper = FALSE;
    BOOL m_bShown = TRUE;
    std::unique_ptr<CPaneCaption> caption_;

    DECLARE_MESSAGE_MAP()
};
