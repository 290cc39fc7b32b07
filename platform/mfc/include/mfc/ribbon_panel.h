#pragma once

// A panel of a ribbon category: elements in columns (a large element fills a
// column, small ones stack three to a column) above a caption. A panel too
// wide for its bar collapses to one button with its name. The panel owns its
// elements.

#include <mfc/ribbon_base_element.h>

#include <memory>
#include <vector>

class CMFCRibbonCategory;

class CMFCRibbonPanel : public CObject {
    DECLARE_DYNCREATE(CMFCRibbonPanel)
public:
    static constexpr int kCaptionHeight = 17;

    CMFCRibbonPanel();
    ~CMFCRibbonPanel() override;

    CString GetName() const { return m_strName; }
    virtual void SetName(LPCWSTR name) { m_strName = name; }
    /// The key tip of the button the panel collapses to.
    void SetKeys(LPCWSTR keys) { m_strKeys = keys ? keys : L""; }
    CString GetKeys() const { return m_strKeys; }
    CMFCRibbonCategory* GetParentCategory() const { return m_pParent; }
    void SetParentCategory(CMFCRibbonCategory* category) { m_pParent = category; }

    /// The panel takes ownership; a null element is refused.
    virtual void Add(CMFCRibbonBaseElement* element);
    void Insert(CMFCRibbonBaseElement* element, int index);
    int GetCount() const { return static_cast<int>(m_arElements.size()); }
    CMFCRibbonBaseElement* GetElement(int index) const;
    /// -1 when the panel does not hold the element.
    int GetIndex(const CMFCRibbonBaseElement* element) const;
    /// Takes the element out; it is destroyed only with `destroy`.
    BOOL Remove(int index, BOOL destroy = TRUE);
    void RemoveAll() { m_arElements.clear(); }

    BOOL IsHighlighted() const { return m_bIsHighlighted; }
    virtual void Highlight(BOOL highlight, CPoint point);
    /// Drops the highlight at once (the pointer left the bar).
    virtual void OnCancelMode();
    BOOL IsCollapsed() const { return m_bIsCollapsed; }
    /// How far a narrow bar shrinks the panel before collapsing it: 0 full
    /// size, 1 large elements with a text take their intermediate size (small
    /// image, text beside), 2 small ones that can go compact show their image alone.
    static constexpr int kShrinkLevels = 3;
    void SetShrinkLevel(int level) { m_nShrinkLevel = level; }
    int GetShrinkLevel() const { return m_nShrinkLevel; }

    void SetCenterColumnVert(BOOL center = TRUE) { m_bCenterColumnVert = center; }
    BOOL IsCenterColumnVert() const { return m_bCenterColumnVert; }
    void SetJustifyColumns(BOOL justify = TRUE) { m_bJustifyColumns = justify; }
    BOOL IsJustifyColumns() const { return m_bJustifyColumns; }

    /// The width of the full panel, with every element in its column.
    int CalcFullWidth(CDC* dc);
    /// The width of the panel shrunk to its one button.
    int CalcCollapsedWidth(CDC* dc) const;
    /// Places the panel and its elements at `rect`; collapsed hides them.
    virtual void Reposition(CDC* dc, const CRect& rect, BOOL collapsed);
    const CRect& GetRect() const { return m_rect; }
    CRect GetCaptionRect() const;

    /// The element under the point (of its window), or null.
    CMFCRibbonBaseElement* HitTest(CPoint point) const;
    virtual void OnDraw(CDC* dc);

    // The panel shown in a popup (a collapsed panel's menu, the application
    // menu): the elements in the order the keyboard walks them, their places
    // in the popup's client area, and its painting.
    virtual std::vector<CMFCRibbonBaseElement*> GetMenuElements() const;
    /// Places the elements for the popup; the client size it needs.
    virtual CSize RepositionMenu(CDC* dc);
    virtual void OnDrawMenu(CDC* dc, const CRect& client);
    /// Places elements one below the other from the top left of a popup, at
    /// least `minWidth` wide; the client size they need.
    static CSize RepositionColumn(CDC* dc, const std::vector<CMFCRibbonBaseElement*>& elements, int minWidth = 120);
    /// A popup's plain background and the elements on it.
    static void DrawColumn(CDC* dc, const CRect& client, const std::vector<CMFCRibbonBaseElement*>& elements);

    /// The window the panel is drawn in (its bar), or null.
    CWnd* GetParentWnd() const;
    /// Repaints the panel's rectangle of its window.
    void RedrawPanel();

protected:
    CString m_strName;
    CString m_strKeys;
    CMFCRibbonCategory* m_pParent = nullptr;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_arElements;
    CRect m_rect;
    BOOL m_bIsHighlighted = FALSE;
    BOOL m_bIsCollapsed = FALSE;
    BOOL m_bCenterColumnVert = FALSE;
    BOOL m_bJustifyColumns = FALSE;
    int m_nShrinkLevel = 0;

private:
    struct Column {
        std::vector<CMFCRibbonBaseElement*> elements;
        int width = 0;
    };
    std::vector<Column> Columns(CDC* dc);
};
