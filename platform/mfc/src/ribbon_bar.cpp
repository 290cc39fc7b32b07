#include <mfc/ribbon_bar.h>

#include <mfc/docking_manager.h>
#include <mfc/frame_wnd.h>
#include <mfc/msg_map.h>
#include <mfc/ribbon_cmd_ui.h>
#include <mfc/visual_manager.h>
#include <mfc/wnd_dc.h>

#include <win32/cursor.h>
#include <win32/input.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMFCRibbonBar, CBasePane)

namespace {
constexpr int kTabsLeft = 56;
constexpr int kTabPadding = 12;
} // namespace

BEGIN_MESSAGE_MAP(CMFCRibbonBar, CBasePane)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CMFCRibbonBar::CMFCRibbonBar(BOOL replaceFrameCaption) : m_bReplaceFrameCaption(replaceFrameCaption) {}

CMFCRibbonBar::~CMFCRibbonBar() = default;

BOOL CMFCRibbonBar::Create(CWnd* parent, DWORD style, UINT id)
{
    m_dwStyle = CBRS_ALIGN_TOP;
    m_nDockedExtent = CalcFixedExtent();
    if (!CreateEx(0, AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW)), L"",
                  (style & ~CBRS_ALIGN_ANY) | WS_CHILD, CRect(0, 0, 0, m_nDockedExtent), parent, id))
        return FALSE;
    SetOwner(parent);
    if (CDockingManager* manager = GetDockingManager())
        manager->AddPane(this);
    return TRUE;
}

CMFCRibbonCategory* CMFCRibbonBar::AddCategory(LPCWSTR name, UINT, UINT, CSize smallImageSize, CSize largeImageSize,
                                               int insertAt, CRuntimeClass* categoryClass)
{
    if (!categoryClass)
        categoryClass = RUNTIME_CLASS(CMFCRibbonCategory);
    std::unique_ptr<CObject> made(categoryClass->CreateObject());
    auto* category = dynamic_cast<CMFCRibbonCategory*>(made.get());
    if (!category)
        return nullptr;
    made.release();
    category->SetParentRibbonBar(this);
    category->SetName(name);
    category->SetImageSizes(smallImageSize, largeImageSize);
    const auto at =
        insertAt < 0 || insertAt >= GetCategoryCount() ? m_arCategories.end() : m_arCategories.begin() + insertAt;
    m_arCategories.emplace(at, category);
    return category;
}

int CMFCRibbonBar::GetVisibleCategoryCount() const
{
    return static_cast<int>(std::count_if(m_arCategories.begin(), m_arCategories.end(),
                                          [](const auto& category) { return category->IsVisible(); }));
}

CMFCRibbonCategory* CMFCRibbonBar::GetCategory(int index) const
{
    return index >= 0 && index < GetCategoryCount() ? m_arCategories[static_cast<size_t>(index)].get() : nullptr;
}

int CMFCRibbonBar::GetCategoryIndex(const CMFCRibbonCategory* category) const
{
    for (int i = 0; i < GetCategoryCount(); ++i)
        if (m_arCategories[static_cast<size_t>(i)].get() == category)
            return i;
    return -1;
}

void CMFCRibbonBar::ShowCategory(int index, BOOL show)
{
    CMFCRibbonCategory* category = GetCategory(index);
    if (!category)
        return;
    category->SetVisible(show);
    if (!show && category == m_pActiveCategory) {
        m_pActiveCategory->OnCancelMode();
        m_pActiveCategory = nullptr;
    }
}

BOOL CMFCRibbonBar::SetActiveCategory(CMFCRibbonCategory* category, BOOL forceRestore)
{
    if (!category || GetCategoryIndex(category) < 0 || !category->IsVisible())
        return FALSE;
    if (m_pActiveCategory && m_pActiveCategory != category)
        m_pActiveCategory->OnCancelMode();
    m_pActiveCategory = category;
    if (forceRestore && m_dwHideFlags == AFX_RIBBONBAR_HIDE_ELEMENTS)
        category->ShowElements(TRUE);
    RecalcLayout();
    return TRUE;
}

int CMFCRibbonBar::CalcFixedExtent()
{
    const BOOL hidden =
        m_dwHideFlags == AFX_RIBBONBAR_HIDE_ELEMENTS && (!m_pActiveCategory || m_pActiveCategory->IsElementsHidden());
    return kTabHeight + (hidden ? 0 : kCategoryHeight);
}

void CMFCRibbonBar::RecalcLayout()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    CClientDC dc(this);
    int left = client.left + kTabsLeft;
    for (auto& category : m_arCategories) {
        if (!category->IsVisible()) {
            category->SetTabRect(CRect());
            continue;
        }
        const CString name = category->GetName();
        const CSize text = dc.GetTextExtent(name.GetString(), name.GetLength());
        category->SetTabRect(CRect(left, client.top + 2, left + text.cx + 2 * kTabPadding, client.top + kTabHeight));
        left += text.cx + 2 * kTabPadding + 2;
    }
    if (m_pActiveCategory)
        m_pActiveCategory->RecalcLayout(
            &dc, CRect(client.left, client.top + kTabHeight, client.right, client.top + kTabHeight + kCategoryHeight));
    Invalidate();
}

void CMFCRibbonBar::ForceRecalcLayout()
{
    m_nDockedExtent = CalcFixedExtent();
    RecalcLayout();
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent()))
        frame->RecalcLayout();
}

void CMFCRibbonBar::UpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    CMFCRibbonCmdUI state;
    for (auto& category : m_arCategories)
        for (int p = 0; p < category->GetPanelCount(); ++p) {
            CMFCRibbonPanel* panel = category->GetPanel(p);
            for (int e = 0; e < panel->GetCount(); ++e)
                panel->GetElement(e)->OnUpdateCmdUI(&state, target, disableIfNoHandler);
        }
}

CMFCRibbonBaseElement* CMFCRibbonBar::HitTest(CPoint point) const
{
    if (!m_pActiveCategory || m_pActiveCategory->IsElementsHidden())
        return nullptr;
    return m_pActiveCategory->HitTestElement(point);
}

void CMFCRibbonBar::SetHighlightedElement(CMFCRibbonBaseElement* element)
{
    if (!m_pActiveCategory)
        return;
    CMFCRibbonBaseElement* old = m_pActiveCategory->GetHighlighted();
    if (old == element)
        return;
    if (old) {
        old->SetHighlighted(FALSE);
        old->Redraw();
    }
    m_pActiveCategory->SetHighlighted(element);
    if (element) {
        element->SetHighlighted(TRUE);
        element->Redraw();
    }
}

BOOL CMFCRibbonBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMFCRibbonBar::OnSize(UINT type, int cx, int cy)
{
    CBasePane::OnSize(type, cx, cy);
    RecalcLayout();
}

void CMFCRibbonBar::OnMouseMove(UINT, CPoint point)
{
    if (!m_bTracking) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        m_bTracking = ::TrackMouseEvent(&track);
    }
    if (m_pActiveCategory && !m_pActiveCategory->IsElementsHidden()) {
        CMFCRibbonPanel* under = m_pActiveCategory->HitTestPanel(point);
        for (int i = 0; i < m_pActiveCategory->GetPanelCount(); ++i) {
            CMFCRibbonPanel* panel = m_pActiveCategory->GetPanel(i);
            panel->Highlight(panel == under, point);
        }
    }
    SetHighlightedElement(HitTest(point));
    if (m_pPressed)
        m_pPressed->OnMouseMove(point);
    CMFCRibbonCategory* tab = nullptr;
    for (auto& category : m_arCategories)
        if (category->IsVisible() && category->GetTabRect().PtInRect(point))
            tab = category.get();
    if (tab != m_pHighlightedTab) {
        m_pHighlightedTab = tab;
        Invalidate();
    }
}

void CMFCRibbonBar::OnLButtonDown(UINT, CPoint point)
{
    for (auto& category : m_arCategories) {
        if (category->IsVisible() && category->GetTabRect().PtInRect(point)) {
            SetActiveCategory(category.get());
            return;
        }
    }
    m_pPressed = HitTest(point);
    if (m_pPressed && !m_pPressed->IsDisabled()) {
        m_pPressed->SetPressed(TRUE);
        m_pPressed->OnLButtonDown(point);
        m_pPressed->Redraw();
    } else {
        m_pPressed = nullptr;
    }
}

void CMFCRibbonBar::OnLButtonUp(UINT, CPoint point)
{
    CMFCRibbonBaseElement* pressed = m_pPressed;
    m_pPressed = nullptr;
    if (!pressed)
        return;
    pressed->SetPressed(FALSE);
    pressed->Redraw();
    if (HitTest(point) == pressed)
        pressed->OnClick(point);
}

void CMFCRibbonBar::OnMouseLeave()
{
    m_bTracking = FALSE;
    OnCancelMode();
}

void CMFCRibbonBar::OnCancelMode()
{
    m_pPressed = nullptr;
    m_pHighlightedTab = nullptr;
    if (m_pActiveCategory)
        m_pActiveCategory->OnCancelMode();
    Invalidate();
}

void CMFCRibbonBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CMFCVisualManager* manager = CMFCVisualManager::GetInstance();
    dc.FillSolidRect(&client, manager->GetRibbonBarBackground());
    for (auto& category : m_arCategories) {
        if (category->IsVisible())
            manager->OnDrawRibbonCategoryTab(&dc, category->GetTabRect(), category->GetName(),
                                             category.get() == m_pActiveCategory, category.get() == m_pHighlightedTab);
    }
    if (m_pActiveCategory)
        m_pActiveCategory->OnDraw(&dc);
}
