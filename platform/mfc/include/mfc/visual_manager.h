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
    virtual void OnDrawRibbonCategory(CDC* dc, CMFCRibbonCategory* category, CRect rect);
    virtual void OnDrawRibbonCategoryTab(CDC* dc, const CRect& tab, LPCWSTR name, BOOL active, BOOL highlighted);
    /// Paints a panel's body and caption strip; returns the colour of its texts.
    virtual COLORREF OnDrawRibbonPanel(CDC* dc, CMFCRibbonPanel* panel, CRect rect, CRect caption);
    /// Paints a button's background for its state; returns the colour of its text.
    virtual COLORREF OnFillRibbonButton(CDC* dc, CMFCRibbonBaseElement* button);
    virtual COLORREF GetRibbonBarBackground() const;
    virtual COLORREF GetRibbonPanelTextColor(CMFCRibbonPanel* panel) const;
    /// The colour of the texts of disabled elements.
    virtual COLORREF GetToolbarDisabledTextColor() const;

protected:
    /// The panel's background mixed from its plain and its highlighted look:
    /// alpha 0 is the plain panel, 255 the highlighted one.
    void DrawPanelBackground(CDC* dc, const CRect& rect, const CRect& caption, int alpha, BOOL collapsed);
};
