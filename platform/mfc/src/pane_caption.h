#pragma once

// The caption strip of a docking pane: the caption text and, for a closable
// pane, a close button that hides the pane when pressed and released over it.

#include <mfc/wnd.h>

class CDockablePane;

class CPaneCaption : public CWnd {
public:
    explicit CPaneCaption(CDockablePane& pane) : pane_(pane) {}

    using CWnd::Create;
    BOOL Create(CWnd* parent);
    /// In the strip's client coordinates; empty when the pane cannot be closed.
    CRect CloseButtonRect() const;

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);

private:
    CDockablePane& pane_;
    bool pressed_ = false;

    DECLARE_MESSAGE_MAP()
};
