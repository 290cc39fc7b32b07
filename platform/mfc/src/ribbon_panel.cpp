/*
 * Arranges ribbon elements in columns, collapses them into a single button picture when space is
 * short, and can also list them as a menu. Columns sets each visible element's display mode from
 * m_nShrinkLevel and groups the elements; CalcFullWidth measures that result and Reposition turns
 * it into rectangles. OnDraw and HitTest then rely on those rectangles. The panel owns its
 * elements, and RepositionColumn and DrawColumn also serve menus whose elements belong elsewhere.
 */
#include <mfc/ribbon_panel.h>

#include <mfc/dc.h>
#include <mfc/ribbon_category.h>
#include <mfc/visual_manager.h>
#include <mfc/wnd.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMFCRibbonPanel, CObject)

namespace {
constexpr int kMargin = 4;
constexpr int kSmallPerColumn = 3;
} // namespace

CMFCRibbonPanel::CMFCRibbonPanel() = default;

CMFCRibbonPanel::~CMFCRibbonPanel() = default;

void CMFCRibbonPanel::Add(CMFCRibbonBaseElement* element)
{
    Insert(element, GetCount());
}

void CMFCRibbonPanel::Insert(CMFCRibbonBaseElement* element, int index)
{
    if (!element)
        return;
    element->SetParentPanel(this);
    element->SetParentWnd(GetParentWnd());
    // The index is clamped, so a negative one inserts at the front and one that is too large
    // appends.
    index = std::clamp(index, 0, GetCount());
    // From here on the panel owns the element and deletes it unless Remove is told to leave it
    // alive.
    m_arElements.emplace(m_arElements.begin() + index, element);
}

CMFCRibbonBaseElement* CMFCRibbonPanel::GetElement(int index) const
{
    return index >= 0 && index < GetCount() ? m_arElements[static_cast<size_t>(index)].get() : nullptr;
}

int CMFCRibbonPanel::GetIndex(const CMFCRibbonBaseElement* element) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_arElements[static_cast<size_t>(i)].get() == element)
            return i;
    return -1;
}

BOOL CMFCRibbonPanel::Remove(int index, BOOL destroy)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    auto it = m_arElements.begin() + index;
    if (!destroy) {
        (*it)->SetParentPanel(nullptr);
        // The smart pointer must let go before the erase, which would otherwise delete the
        // element. The caller then owns it.
        it->release();
    }
    m_arElements.erase(it);
    return TRUE;
}

void CMFCRibbonPanel::Highlight(BOOL highlight, CPoint)
{
    // An unchanged state returns early, which avoids an immediate repaint for every repeated call.
    if (m_bIsHighlighted == highlight)
        return;
    m_bIsHighlighted = highlight;
    RedrawPanel();
}

void CMFCRibbonPanel::OnCancelMode()
{
    if (!m_bIsHighlighted)
        return;
    m_bIsHighlighted = FALSE;
    RedrawPanel();
}

CWnd* CMFCRibbonPanel::GetParentWnd() const
{
    return m_pParent ? m_pParent->GetParentWnd() : nullptr;
}

void CMFCRibbonPanel::RedrawPanel()
{
    CWnd* window = GetParentWnd();
    if (window && window->GetSafeHwnd())
        window->RedrawWindow(&m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Besides grouping, this changes the large and compact modes of the elements, so even a width
// calculation leaves them in the modes of the current shrink level.
std::vector<CMFCRibbonPanel::Column> CMFCRibbonPanel::Columns(CDC* dc)
{
    std::vector<Column> columns;
    // Starting with a full count makes the first element open a column.
    int smallInColumn = kSmallPerColumn;
    for (auto& element : m_arElements) {
        if (!element->IsVisible())
            continue;
        // At level 0 every element that can be large is large. From level 1 those with an
        // intermediate mode become small, and from level 2 the ones that support it become
        // compact.
        const BOOL large = element->HasLargeMode() && (m_nShrinkLevel == 0 || !element->HasIntermediateMode());
        element->SetLargeMode(large);
        element->SetCompactMode(!large && m_nShrinkLevel >= 2 && element->HasCompactMode());
        // The modes must be set before measuring, since the size depends on them.
        const CSize size = element->GetRegularSize(dc);
        if (element->IsLargeMode() || smallInColumn == kSmallPerColumn) {
            columns.emplace_back();
            smallInColumn = 0;
        }
        columns.back().elements.push_back(element.get());
        columns.back().width = std::max(columns.back().width, static_cast<int>(size.cx));
        // A large element marks its column as full, so nothing joins it. One large element
        // followed by four small ones gives columns of 1, 3 and 1.
        smallInColumn = element->IsLargeMode() ? kSmallPerColumn : smallInColumn + 1;
    }
    // The empty check matters because max_element would return the end iterator, which must not be
    // dereferenced.
    if (m_bJustifyColumns && !columns.empty()) {
        const int widest = std::max_element(columns.begin(), columns.end(), [](const Column& a, const Column& b) {
                               return a.width < b.width;
                           })->width;
        for (Column& column : columns)
            column.width = widest;
    }
    return columns;
}

int CMFCRibbonPanel::CalcFullWidth(CDC* dc)
{
    int width = 2 * kMargin;
    for (const Column& column : Columns(dc))
        width += column.width;
    const CSize caption = dc->GetTextExtent(m_strName.GetString(), m_strName.GetLength());
    // The panel is never narrower than its name plus 16 pixels, even if its columns need less.
    return std::max(width, static_cast<int>(caption.cx) + 2 * kMargin + 8);
}

int CMFCRibbonPanel::CalcCollapsedWidth(CDC* dc) const
{
    const CSize caption = dc->GetTextExtent(m_strName.GetString(), m_strName.GetLength());
    return std::max(50, static_cast<int>(caption.cx) + 12);
}

CRect CMFCRibbonPanel::GetCaptionRect() const
{
    if (m_bIsCollapsed)
        return CRect();
    return CRect(m_rect.left + 1, m_rect.bottom - kCaptionHeight, m_rect.right - 1, m_rect.bottom - 1);
}

void CMFCRibbonPanel::Reposition(CDC* dc, const CRect& rect, BOOL collapsed)
{
    m_rect = rect;
    m_bIsCollapsed = collapsed;
    // The elements are regrouped on each layout, because visibility or the shrink level may have
    // changed since the width was measured.
    const std::vector<Column> columns = Columns(dc);
    const int top = rect.top + 3, bottom = rect.bottom - kCaptionHeight - 3;
    int left = rect.left + kMargin;
    for (const Column& column : columns) {
        const int rows = static_cast<int>(column.elements.size());
        int y = top;
        // Centring takes the first element's height for all rows. Two rows of 22 between 3 and 69
        // start at 3 + (66 - 44) / 2 = 14.
        if (m_bCenterColumnVert && !column.elements.front()->IsLargeMode())
            y = top + (bottom - top - rows * column.elements.front()->GetRegularSize(dc).cy) / 2;
        for (CMFCRibbonBaseElement* element : column.elements) {
            // The window must be set before SetRect, because CMFCRibbonEdit creates its native
            // control there and needs the parent's handle.
            element->SetParentWnd(GetParentWnd());
            if (collapsed) {
                // An empty rectangle takes the element off the panel and makes a CMFCRibbonEdit
                // hide its native window.
                element->SetRect(CRect());
                continue;
            }
            const int height = element->IsLargeMode() ? bottom - top : element->GetRegularSize(dc).cy;
            element->SetRect(CRect(left, y, left + column.width, y + height));
            y += height;
        }
        left += column.width;
    }
}

CMFCRibbonBaseElement* CMFCRibbonPanel::HitTest(CPoint point) const
{
    // The elements of a collapsed panel have no area of their own, so a hit on the button picture
    // yields no element.
    if (m_bIsCollapsed)
        return nullptr;
    for (const auto& element : m_arElements)
        if (element->IsVisible())
            if (CMFCRibbonBaseElement* hit = element->HitTest(point))
                return hit;
    return nullptr;
}

void CMFCRibbonPanel::OnDraw(CDC* dc)
{
    // The visual manager paints the background and returns the text colour, which the name and the
    // collapsed arrow both use.
    const COLORREF text = CMFCVisualManager::GetInstance()->OnDrawRibbonPanel(dc, this, m_rect, GetCaptionRect());
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(text);
    if (m_bIsCollapsed) {
        // The one button a collapsed panel keeps: a picture, its name, an arrow.
        const int x = m_rect.CenterPoint().x;
        dc->FillSolidRect(x - 16, m_rect.top + 8, 32, 32, RGB(245, 248, 252));
        dc->Draw3dRect(x - 16, m_rect.top + 8, 32, 32, RGB(164, 194, 232), RGB(120, 150, 200));
        CRect name(m_rect.left + 2, m_rect.top + 44, m_rect.right - 2, m_rect.top + 62);
        dc->DrawText(m_strName.GetString(), m_strName.GetLength(), &name, DT_CENTER | DT_TOP | DT_SINGLELINE);
        // Rows 7, 5 and 3 pixels wide form the arrow.
        for (int row = 0; row < 3; ++row)
            dc->FillSolidRect(x - 3 + row, m_rect.top + 66 + row, 7 - 2 * row, 1, text);
        return;
    }
    CRect caption = GetCaptionRect();
    dc->DrawText(m_strName.GetString(), m_strName.GetLength(), &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    for (const auto& element : m_arElements)
        if (element->IsVisible())
            element->OnDraw(dc);
}

std::vector<CMFCRibbonBaseElement*> CMFCRibbonPanel::GetMenuElements() const
{
    std::vector<CMFCRibbonBaseElement*> elements;
    for (const auto& element : m_arElements)
        if (element->IsVisible())
            elements.push_back(element.get());
    return elements;
}

CSize CMFCRibbonPanel::RepositionMenu(CDC* dc)
{
    return RepositionColumn(dc, GetMenuElements());
}

void CMFCRibbonPanel::OnDrawMenu(CDC* dc, const CRect& client)
{
    DrawColumn(dc, client, GetMenuElements());
}

CSize CMFCRibbonPanel::RepositionColumn(CDC* dc, const std::vector<CMFCRibbonBaseElement*>& elements, int minWidth)
{
    int width = minWidth, y = 2;
    // The widest element is found first, because all rows share one width and can then be
    // highlighted across the full column.
    for (CMFCRibbonBaseElement* element : elements)
        width = std::max(width, static_cast<int>(element->GetRegularSize(dc).cx));
    for (CMFCRibbonBaseElement* element : elements) {
        const int height = element->GetRegularSize(dc).cy;
        element->SetRect(CRect(2, y, 2 + width, y + height));
        y += height;
    }
    // The size includes a 2-pixel frame on each side. Two elements 22 high and at most 100 wide
    // give 104 by 48, and an empty list gives minWidth + 4 by 4.
    return CSize(width + 4, y + 2);
}

void CMFCRibbonPanel::DrawColumn(CDC* dc, const CRect& client, const std::vector<CMFCRibbonBaseElement*>& elements)
{
    dc->FillSolidRect(&client, RGB(250, 250, 250));
    dc->Draw3dRect(&client, RGB(134, 134, 134), RGB(134, 134, 134));
    for (CMFCRibbonBaseElement* element : elements)
        element->OnDraw(dc);
}
