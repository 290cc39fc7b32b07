#pragma once

// Draws the frame's bars: one manager for the process, made from the run-time
// class the application names (SetDefaultManager). The ribbon asks it for the
// backgrounds of its tabs, categories and panels and of the buttons; a
// derived manager changes single pieces.

#include <mfc/geometry.h>
#include <mfc/object.h>
#include <mfc/string.h>

#include <win32/gdi.h>

class CDC;
class CMFCRibbonBaseElement;
class CMFCRibbonCategory;
class CMFCRibbonPanel;

class CMFCVisualManager : public CObject {
    DECLARE_DYNCREATE(CMFCVisualManager)
public:
    CMFCVisualManager();
    ~CMFCVisualManager() override;

    /// The manager in use; a plain one until the application names another.
    static CMFCVisualManager* GetInstance();
    /// Replaces the manager in use by a new object of the class (a class that
    /// cannot be made, or is no visual manager, leaves the old one).
    static void SetDefaultManager(CRuntimeClass* managerClass);

    virtual void OnUpdateSystemColors() {}
    /// The style description in use: a "STYLE_XML" resource of the
    /// program with this id (0 for none).
    static void SetStyleResourceID(UINT id) { m_nStyleResourceID = id; }
    static UINT GetStyleResourceID() { return m_nStyleResourceID; }
    /// The style description's text (UTF-8 in the resource); empty when there is none.
    static CString LoadStyleXml();
    virtual void OnDrawRibbonCategory(CDC* dc, CMFCRibbonCategory* category, CRect rect);
    virtual void OnDrawRibbonCategoryTab(CDC* dc, const CRect& tab, LPCWSTR name, BOOL active, BOOL highlighted);
    /// A key tip's badge: its keys in a small framed box, faint when what it
    /// stands for is disabled.
    virtual void OnDrawRibbonKeyTip(CDC* dc, const CRect& rect, LPCWSTR keys, BOOL disabled);
    /// Paints a panel's body and caption strip; returns the colour of its texts.
    virtual COLORREF OnDrawRibbonPanel(CDC* dc, CMFCRibbonPanel* panel, CRect rect, CRect caption);
    /// Paints a button's background for its state; returns the colour of its text.
    virtual COLORREF OnFillRibbonButton(CDC* dc, CMFCRibbonBaseElement* button);
    virtual COLORREF GetRibbonBarBackground() const;
    /// The row of the quick access toolbar above the tabs.
    virtual COLORREF GetRibbonCaptionBackground() const;
    virtual COLORREF GetRibbonPanelTextColor(CMFCRibbonPanel* panel) const;
    /// The colour of the texts of disabled elements.
    virtual COLORREF GetToolbarDisabledTextColor() const;

protected:
    static inline UINT m_nStyleResourceID = 0;

    /// The panel's background mixed from its plain and its highlighted look:
    /// alpha 0 is the plain panel, 255 the highlighted one.
    void DrawPanelBackground(CDC* dc, const CRect& rect, const CRect& caption, int alpha, BOOL collapsed);
};
