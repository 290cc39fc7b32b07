#pragma once

// The round button at the top left of a ribbon bar, over its caption and tab
// rows: its picture is drawn centred on it, and a click opens the bar's
// application menu (the main category's panel) below it.

#include <mfc/ribbon_button.h>
#include <mfc/toolbar_images.h>

class CMFCRibbonBar;

class CMFCRibbonApplicationButton : public CMFCRibbonButton {
    DECLARE_DYNCREATE(CMFCRibbonApplicationButton)
public:
    CMFCRibbonApplicationButton();
    ~CMFCRibbonApplicationButton() override;

    /// The picture becomes a copy of the bitmap (32 bits with premultiplied
    /// alpha, or opaque); the caller keeps its handle.
    void SetImage(HBITMAP bitmap);
    /// The picture from a bitmap resource of the program.
    void SetImage(UINT resourceId);
    const CMFCToolBarImages& GetImages() const { return m_Image; }
    /// An icon drawn in place of the picture; the caller keeps it.
    void SetIcon(HICON icon) { m_hIcon = icon; }
    virtual BOOL HasImage() const { return m_Image.GetCount() > 0; }

    CMFCRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }
    void SetParentRibbonBar(CMFCRibbonBar* bar) { m_pParentRibbonBar = bar; }

    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    /// Opens the application menu; the button sends no command of its own.
    void OnClick(CPoint point) override;

protected:
    CMFCToolBarImages m_Image;
    HICON m_hIcon = nullptr;
    CMFCRibbonBar* m_pParentRibbonBar = nullptr;
};
