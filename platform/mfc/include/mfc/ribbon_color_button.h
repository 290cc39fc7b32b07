#pragma once

// A colour picker: a button whose image is a swatch of the current colour and
// whose palette holds named groups of colour cells, then the document's
// colours, and optionally a button for any other colour. -1 as the current
// colour shows the automatic colour.

#include <mfc/ribbon_gallery.h>

#include <list>
#include <vector>

class CMFCRibbonColorButton : public CMFCRibbonGallery {
    DECLARE_DYNCREATE(CMFCRibbonColorButton)
public:
    CMFCRibbonColorButton();
    CMFCRibbonColorButton(UINT id, LPCWSTR text, int smallImageIndex, COLORREF colour = RGB(0, 0, 0));

    COLORREF GetColor() const { return m_Color; }
    virtual void SetColor(COLORREF colour);
    COLORREF GetAutomaticColor() const { return m_ColorAutomatic; }
    /// -1 when no colour is under the pointer.
    COLORREF GetHighlightedColor() const { return m_ColorHighlighted; }
    /// The groups' colours, in order, then the document colours; -1 outside both.
    COLORREF GetColorByIndex(int index) const;

    void AddColorsGroup(LPCWSTR name, const std::list<COLORREF>& colours, BOOL contiguousColumns = FALSE);
    int GetColorsGroupCount() const { return static_cast<int>(m_arGroups.size()); }
    CString GetColorsGroupName(int group) const;
    void SetDocumentColors(const std::list<COLORREF>& colours) { m_lstDocColors = colours; }
    void EnableOtherButton(LPCWSTR label, LPCWSTR toolTip = nullptr);
    BOOL HasOtherButton() const { return m_bHasOtherButton; }
    CString GetOtherButtonLabel() const { return m_strOtherText; }
    void SetColorBoxSize(CSize size) { m_sizeBox = size; }
    CSize GetColorBoxSize() const { return m_sizeBox; }
    int GetPanelColumns() const { return m_nPanelColumns; }
    void SetPanelColumns(int columns) { m_nPanelColumns = columns; }

    /// The colour groups, then the document colours without a caption.
    int GetPaletteGroupCount() const override;
    CString GetPaletteGroupName(int group) const override { return GetColorsGroupName(group); }
    int GetPaletteGroupSize(int group) const override;
    int GetIconCount() const override;
    CSize GetIconSize() const override { return m_sizeBox; }
    void DrawPaletteIcon(CDC* dc, const CRect& rect, int index, BOOL selected, BOOL highlighted) override;
    /// The highlighted colour follows the icon under the pointer.
    void NotifyHighlightListItem(int index) override;
    /// The picked colour becomes the current colour, then the command goes out.
    void OnClickPaletteIcon(int index) override;

    CSize GetImageSize(BOOL large) const override;
    BOOL HasLargeMode() const override { return FALSE; }
    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    /// The swatch of the current colour.
    void DrawImage(CDC* dc, const CRect& rect, BOOL large) override;
    /// The button part sends the command; the arrow opens the palette.
    void OnClick(CPoint point) override;

protected:
    struct ColorsGroup {
        CString name;
        std::vector<COLORREF> colours;
        BOOL contiguous = FALSE;
    };
    CRect GetArrowRect() const;

    COLORREF m_Color = RGB(0, 0, 0);
    COLORREF m_ColorAutomatic = RGB(0, 0, 0);
    COLORREF m_ColorHighlighted = CLR_INVALID;
    std::vector<ColorsGroup> m_arGroups;
    std::list<COLORREF> m_lstDocColors;
    BOOL m_bHasOtherButton = FALSE;
    CString m_strOtherText;
    CString m_strOtherToolTip;
    CSize m_sizeBox{16, 16};
};
