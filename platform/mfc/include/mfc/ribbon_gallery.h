#pragma once

// A palette of icons: shown inside the panel as rows of icons with a button
// that opens the full palette, or, in button mode, as a button that opens it.
// Derived elements say how many icons there are and draw each one. The open
// palette is a state of the element: NotifyHighlightListItem reports the icon
// under the pointer, OnClickPaletteIcon a pick (the icon is selected and the
// command sent at once). Menu items below the palette are owned sub-items.

#include <mfc/ribbon_button.h>
#include <mfc/toolbar_images.h>

#include <map>
#include <vector>

class CMFCRibbonGallery : public CMFCRibbonButton {
    DECLARE_DYNCREATE(CMFCRibbonGallery)
public:
    static constexpr int kDefaultIconSize = 32;

    CMFCRibbonGallery();
    CMFCRibbonGallery(UINT id, LPCWSTR text, int smallImageIndex, int largeImageIndex);
    ~CMFCRibbonGallery() override;

    /// Appends the pictures of the list as a group under the caption `name`.
    void AddGroup(LPCWSTR name, const CMFCToolBarImages& images);
    int GetGroupCount() const { return static_cast<int>(m_arGroups.size()); }
    CString GetGroupName(int group) const;
    /// The palette's groups as the open palette shows them, each under its
    /// caption (none when empty), in icon order.
    virtual int GetPaletteGroupCount() const { return GetGroupCount(); }
    virtual CString GetPaletteGroupName(int group) const { return GetGroupName(group); }
    virtual int GetPaletteGroupSize(int group) const;
    /// The pictures of every group, in palette order.
    const CMFCToolBarImages& GetImages() const { return m_images; }
    /// Every group, picture and tooltip goes; the selection too.
    void Clear();

    virtual int GetIconCount() const { return m_images.GetCount(); }
    /// The icon's size in the palette.
    virtual CSize GetIconSize() const;
    virtual void DrawPaletteIcon(CDC* dc, const CRect& rect, int index, BOOL selected, BOOL highlighted);

    /// -1 when nothing is selected.
    int GetSelectedItem() const { return m_nSelected; }
    void SelectItem(int index);
    void SetItemToolTip(int index, LPCWSTR text);
    /// Empty when the icon has none.
    CString GetItemToolTip(int index) const;
    BOOL IsButtonMode() const { return m_bIsButtonMode; }
    void SetButtonMode(BOOL buttonMode = TRUE) { m_bIsButtonMode = buttonMode; }
    void SetIconsInRow(int count) { m_nIconsInRow = count; }
    int GetIconsInRow() const { return m_nIconsInRow; }
    /// A menu item below (or, with `onTop`, above) the palette; the gallery owns it.
    void AddSubItem(CMFCRibbonBaseElement* item, int index = -1, BOOL onTop = FALSE);

    BOOL IsPopupShown() const { return m_bPopupShown; }
    virtual void OnShowPopupMenu();
    /// Opens the palette: a popup below the element in a bar, else only the state.
    void OpenPalette();
    /// The pointer is over icon `index` of the open palette (-1 for none).
    virtual void NotifyHighlightListItem(int) {}
    /// The user picked icon `index`: it becomes the selection and the command goes out.
    virtual void OnClickPaletteIcon(int index);
    void DismissPopup() { m_bPopupShown = FALSE; }
    /// The icon at the point of the palette shown in the panel; -1 for none.
    int HitTestIcon(CPoint point) const;

    /// Copies the palette: groups, pictures, tooltips and the look.
    void CopyFrom(const CMFCRibbonBaseElement& source) override;
    BOOL HasLargeMode() const override { return TRUE; }
    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    void OnClick(CPoint point) override;

protected:
    /// The icons shown in the panel, left to right.
    CRect GetIconRect(int index) const;
    int PanelIconCount() const;

    BOOL m_bIsButtonMode = FALSE;
    int m_nIconsInRow = 4;
    int m_nPanelColumns = 4;
    int m_nSelected = -1;
    int m_nTopItems = 0;
    BOOL m_bPopupShown = FALSE;
    std::map<int, CString> m_mapToolTips;
    struct Group {
        CString name;
        int first = 0;
        int count = 0;
    };
    std::vector<Group> m_arGroups;
    CMFCToolBarImages m_images;
};
