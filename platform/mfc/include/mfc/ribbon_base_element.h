#pragma once

// The base of every element of ribbon bars and ribbon status bars: an id, a
// text, a place in its bar and a way to draw itself there. The ribbon's own
// elements (buttons, sliders, labels...) derive from it.

#include <mfc/cmd_target.h>
#include <mfc/geometry.h>
#include <mfc/string.h>

#include <win32/gdi.h>

class CDC;
class CFrameWnd;
class CMFCRibbonCmdUI;
class CMFCRibbonPanel;
class CWnd;

class CMFCRibbonBaseElement : public CCmdTarget {
    DECLARE_DYNAMIC(CMFCRibbonBaseElement)
public:
    CMFCRibbonBaseElement();
    ~CMFCRibbonBaseElement() override;

    UINT GetID() const { return m_nID; }
    void SetID(UINT id) { m_nID = id; }
    LPCWSTR GetText() const { return m_strText; }
    /// A line feed ends the label; the text after it becomes the key tip.
    virtual void SetText(LPCWSTR text);
    BOOL IsVisible() const { return m_bIsVisible; }
    void SetVisible(BOOL visible) { m_bIsVisible = visible; }
    const CRect& GetRect() const { return m_rect; }
    virtual void SetRect(const CRect& rect) { m_rect = rect; }
    /// The window the element is drawn in (set by its bar).
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    void SetParentWnd(CWnd* window) { m_pParentWnd = window; }

    /// The panel that holds the element, null in a status bar or a popup.
    CMFCRibbonPanel* GetParentPanel() const { return m_pParentPanel; }
    void SetParentPanel(CMFCRibbonPanel* panel) { m_pParentPanel = panel; }

    // Tooltip texts and the key tip.
    virtual void SetToolTipText(LPCWSTR text) { m_strToolTip = text; }
    CString GetToolTipText() const { return m_strToolTip; }
    virtual void SetDescription(LPCWSTR text) { m_strDescription = text; }
    CString GetDescription() const { return m_strDescription; }
    /// The letters that run the element while the bar shows its key tips.
    void SetKeys(LPCWSTR keys) { m_strKeys = keys ? keys : L""; }
    CString GetKeys() const { return m_strKeys; }

    // The looks the bar gives an element: under the pointer, pressed, checked.
    BOOL IsHighlighted() const { return m_bIsHighlighted; }
    void SetHighlighted(BOOL highlighted) { m_bIsHighlighted = highlighted; }
    BOOL IsPressed() const { return m_bIsPressed; }
    void SetPressed(BOOL pressed) { m_bIsPressed = pressed; }
    virtual BOOL IsChecked() const { return m_bIsChecked; }
    BOOL IsDisabled() const { return m_bIsDisabled; }
    /// Whether the element is laid out with its large image (text below).
    BOOL IsLargeMode() const { return m_bIsLargeMode; }
    virtual void SetLargeMode(BOOL large) { m_bIsLargeMode = large; }
    /// Elements that can shrink to their small image alone.
    virtual BOOL HasCompactMode() const { return FALSE; }
    virtual BOOL HasLargeMode() const { return FALSE; }
    /// Elements that can show their small image with their text (the size
    /// between large and compact).
    virtual BOOL HasIntermediateMode() const { return FALSE; }
    /// The size of the element's small or large picture, 0 x 0 without one.
    virtual CSize GetImageSize(BOOL) const { return CSize(); }
    /// A narrow bar shrinks elements: compact shows the small image alone.
    virtual void SetCompactMode(BOOL compact = TRUE) { m_bCompactMode = compact; }
    BOOL IsCompactMode() const { return m_bCompactMode; }
    BOOL IsIntermediateMode() const { return !m_bIsLargeMode && !m_bCompactMode; }

    /// The size the element wants in its bar.
    virtual CSize GetRegularSize(CDC* dc);
    virtual void OnDraw(CDC* dc);
    /// Draws one of the element's texts; colour -1 keeps the DC's text colour.
    virtual void DrawRibbonText(CDC* dc, const CString& text, CRect rect, UINT format, COLORREF colour = CLR_INVALID);
    /// Repaints the element's rectangle in its window.
    virtual void Redraw();
    /// The user clicked the element: its command goes to the owner of its
    /// window at once (sent, not posted), so that the element may read its
    /// own state while the command runs. Disabled elements send nothing.
    virtual void OnClick(CPoint point);
    /// Whether a menu's mouse and keys can land on the element.
    virtual BOOL IsTabStop() const { return TRUE; }
    /// The button went down on the element; moves follow until it comes up.
    virtual void OnLButtonDown(CPoint) {}
    virtual void OnMouseMove(CPoint) {}
    /// The element under the point: this one, or a part of a composite element.
    virtual CMFCRibbonBaseElement* HitTest(CPoint point);
    virtual BOOL NotifyCommand(BOOL withDelay = FALSE);
    /// The update pass for this element's command: the frame's update handler
    /// (or, with `disableIfNoHandler`, the lack of any handler) sets its state.
    virtual void OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL disableIfNoHandler);
    /// The displayed check changed (by the update pass or a click).
    virtual void OnCheck(BOOL check) { m_bIsChecked = check; }

    /// Takes the id, texts and looks of `source`: the quick access toolbar
    /// shows copies of the elements it names.
    virtual void CopyFrom(const CMFCRibbonBaseElement& source);
    /// The element this one was copied from, null for an original.
    CMFCRibbonBaseElement* GetOriginal() const { return m_pOriginal; }
    void SetOriginal(CMFCRibbonBaseElement* original) { m_pOriginal = original; }
    /// Shown as an item of a popup menu (picture, text beside) or as a picture
    /// alone on the quick access toolbar.
    BOOL IsMenuMode() const { return m_bIsMenuMode; }
    void SetMenuMode(BOOL menu) { m_bIsMenuMode = menu; }
    BOOL IsQuickAccessMode() const { return m_bQuickAccessMode; }
    void SetQuickAccessMode(BOOL quickAccess) { m_bQuickAccessMode = quickAccess; }

protected:
    friend class CMFCRibbonCmdUI;
    UINT m_nID = 0;
    CString m_strText;
    CRect m_rect;
    BOOL m_bIsVisible = TRUE;
    CWnd* m_pParentWnd = nullptr;
    CMFCRibbonPanel* m_pParentPanel = nullptr;
    CString m_strToolTip;
    CString m_strDescription;
    CString m_strKeys;
    BOOL m_bIsHighlighted = FALSE;
    BOOL m_bIsPressed = FALSE;
    BOOL m_bIsChecked = FALSE;
    BOOL m_bIsDisabled = FALSE;
    BOOL m_bIsLargeMode = FALSE;
    BOOL m_bIsMenuMode = FALSE;
    BOOL m_bCompactMode = FALSE;
    BOOL m_bQuickAccessMode = FALSE;
    CMFCRibbonBaseElement* m_pOriginal = nullptr;
};
