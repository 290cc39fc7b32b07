#pragma once

// The panel of a bar's main category, shown as the application menu: its
// commands in a column on the left, the recent-files list beside them and a
// row of buttons along the bottom. The panel owns all of them.

#include <mfc/ribbon_panel.h>

class CMFCRibbonMainPanel : public CMFCRibbonPanel {
    DECLARE_DYNCREATE(CMFCRibbonMainPanel)
public:
    CMFCRibbonMainPanel();
    ~CMFCRibbonMainPanel() override;

    /// The list of recently used files, with its caption, `width` pixels wide.
    void AddRecentFilesList(LPCWSTR label, int width = 300);
    BOOL HasRecentFilesList() const { return m_bRecentFiles; }
    CString GetRecentFilesLabel() const { return m_strRecentLabel; }
    int GetRecentFilesWidth() const { return m_nRecentWidth; }
    /// Adds an element to the bottom row (right-aligned, in order); the panel takes ownership.
    void AddToBottom(CMFCRibbonBaseElement* element);
    int GetBottomCount() const { return static_cast<int>(m_arBottom.size()); }
    CMFCRibbonBaseElement* GetBottomElement(int index) const;

    std::vector<CMFCRibbonBaseElement*> GetMenuElements() const override;
    CSize RepositionMenu(CDC* dc) override;
    void OnDrawMenu(CDC* dc, const CRect& client) override;

protected:
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_arBottom;
    BOOL m_bRecentFiles = FALSE;
    CString m_strRecentLabel;
    int m_nRecentWidth = 0;
    CRect m_rectCommands;
    CRect m_rectRecent;
    CRect m_rectBottom;
};
