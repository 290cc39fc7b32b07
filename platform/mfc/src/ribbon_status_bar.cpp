/*
 * Lays out, paints and runs a status bar made of ribbon elements. Main elements fill it from the
 * left and extended ones from the right; RecalcLayout gives them the rectangles that painting and
 * hit testing rely on. Mouse messages go to a shared tracker together with the element under the
 * pointer. The bar owns the elements added to it and frees them in RemoveAll or with itself.
 */
#include <mfc/ribbon_status_bar.h>

#include <mfc/docking_manager.h>
#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

#include <win32/cursor.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMFCRibbonStatusBarPane, CMFCRibbonBaseElement)
IMPLEMENT_DYNAMIC(CMFCRibbonStatusBar, CBasePane)

namespace {
constexpr COLORREF kBarFill = RGB(221, 231, 238);
constexpr COLORREF kBarLine = RGB(160, 175, 195);
constexpr COLORREF kText = RGB(21, 66, 139);
constexpr int kPadding = 6;
} // namespace

CMFCRibbonStatusBarPane::CMFCRibbonStatusBarPane() = default;

CMFCRibbonStatusBarPane::CMFCRibbonStatusBarPane(UINT id, LPCWSTR text, BOOL isStatic, HICON, LPCWSTR almostLargeText)
    : m_strAlmostLargeText(almostLargeText), m_bIsStatic(isStatic)
{
    m_nID = id;
    m_strText = text;
}

CSize CMFCRibbonStatusBarPane::GetRegularSize(CDC* dc)
{
    // The longer sample text, when given, sets the width, so the pane can keep its size while the
    // shown text changes.
    const CString& widest = m_strAlmostLargeText.IsEmpty() ? m_strText : m_strAlmostLargeText;
    // Without a device context only the padding counts, 2 * 6 = 12 pixels.
    const CSize text = dc ? dc->GetTextExtent(widest.GetString(), widest.GetLength()) : CSize();
    return CSize(text.cx + 2 * kPadding, CMFCRibbonStatusBar::kHeight);
}

void CMFCRibbonStatusBarPane::OnDraw(CDC* dc)
{
    CRect text = m_rect;
    text.DeflateRect(kPadding, 0);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(kText);
    dc->DrawText(m_strText.GetString(), m_strText.GetLength(), &text,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

BEGIN_MESSAGE_MAP(CMFCRibbonStatusBar, CBasePane)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CMFCRibbonStatusBar::CMFCRibbonStatusBar() = default;

CMFCRibbonStatusBar::~CMFCRibbonStatusBar() = default;

BOOL CMFCRibbonStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    // Only the alignment bits are kept here, with the bottom edge as default. They are masked out
    // of the style given to the window below.
    m_dwStyle = (style & CBRS_ALIGN_ANY) ? (style & CBRS_ALIGN_ANY) : CBRS_ALIGN_BOTTOM;
    m_nDockedExtent = kHeight;
    if (!CreateEx(0, AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW)), L"",
                  (style & ~CBRS_ALIGN_ANY) | WS_CHILD | SBARS_SIZEGRIP, CRect(0, 0, 0, kHeight), parent, id))
        return FALSE;
    SetOwner(parent);
    // Registered last, so the docking manager only gets a pane whose window exists.
    if (CDockingManager* manager = GetDockingManager())
        manager->AddPane(this);
    return TRUE;
}

void CMFCRibbonStatusBar::AddElement(CMFCRibbonBaseElement* element, LPCWSTR label, BOOL visible)
{
    if (!element)
        return;
    (void)label;
    element->SetVisible(visible);
    element->SetParentWnd(this);
    // The list takes ownership, so the caller must not delete the element. It gets its place at
    // the next RecalcLayout.
    elements_.emplace_back(element);
}

void CMFCRibbonStatusBar::AddExtendedElement(CMFCRibbonBaseElement* element, LPCWSTR label, BOOL visible)
{
    if (!element)
        return;
    (void)label;
    element->SetVisible(visible);
    element->SetParentWnd(this);
    extended_.emplace_back(element);
}

void CMFCRibbonStatusBarPane::OnClick(CPoint point)
{
    // A static pane swallows the click, so no command goes out.
    if (!m_bIsStatic)
        CMFCRibbonBaseElement::OnClick(point);
}

void CMFCRibbonStatusBar::AddSeparator()
{
    // A separator is a static pane in the main list, so it counts in GetCount and takes up an
    // index.
    AddElement(new CMFCRibbonStatusBarPane(0, L"", TRUE), L"");
}

void CMFCRibbonStatusBar::RemoveAll()
{
    // The tracker was given element pointers by Press, so it is cancelled before the elements are
    // freed.
    tracker_.Cancel();
    elements_.clear();
    extended_.clear();
}

CMFCRibbonBaseElement* CMFCRibbonStatusBar::GetElement(int index) const
{
    return index >= 0 && index < GetCount() ? elements_[static_cast<size_t>(index)].get() : nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonStatusBar::GetExElement(int index) const
{
    return index >= 0 && index < GetExCount() ? extended_[static_cast<size_t>(index)].get() : nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonStatusBar::FindByID(UINT id) const
{
    // Main elements are searched before extended ones; with duplicate IDs the first match wins.
    for (const auto* list : {&elements_, &extended_})
        for (const auto& element : *list)
            if (element->GetID() == id)
                return element.get();
    return nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonStatusBar::HitTest(CPoint point) const
{
    // Hidden elements are skipped because their rectangles may be left over from an earlier
    // layout.
    for (const auto* list : {&elements_, &extended_})
        for (const auto& element : *list)
            if (element->IsVisible() && element->GetRect().PtInRect(point))
                return element.get();
    return nullptr;
}

void CMFCRibbonStatusBar::OnMouseMove(UINT, CPoint point)
{
    tracker_.Move(point);
}

void CMFCRibbonStatusBar::OnLButtonDown(UINT, CPoint point)
{
    tracker_.Press(this, HitTest(point), point);
}

void CMFCRibbonStatusBar::OnLButtonUp(UINT, CPoint point)
{
    tracker_.Release(HitTest(point), point);
}

void CMFCRibbonStatusBar::OnCaptureChanged(CWnd* window)
{
    tracker_.OnCaptureChanged(window);
}

void CMFCRibbonStatusBar::RecalcLayout()
{
    // Without a window there is no client area to divide; OnSize runs the layout once the window
    // has a size.
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    CClientDC dc(this);
    int left = client.left;
    for (auto& element : elements_) {
        if (!element->IsVisible())
            continue;
        const CSize size = element->GetRegularSize(&dc);
        element->SetRect(CRect(left, client.top, left + size.cx, client.bottom));
        left += size.cx;
    }
    int right = client.right;
    // Walks backwards, so the element added last ends up at the right edge. Extended elements are
    // cut on their left side where they would cover the main ones. In a bar 400 wide with main
    // elements up to 300, A (60) and then B (80) are added: B gets 320 to 400, and A gets 300 to
    // 320 instead of starting at 260.
    for (auto it = extended_.rbegin(); it != extended_.rend(); ++it) {
        if (!(*it)->IsVisible())
            continue;
        const CSize size = (*it)->GetRegularSize(&dc);
        (*it)->SetRect(CRect(std::max(left, right - static_cast<int>(size.cx)), client.top, right, client.bottom));
        right -= size.cx;
    }
    Invalidate();
}

void CMFCRibbonStatusBar::OnSize(UINT type, int cx, int cy)
{
    // The base class handles the new size first, then the elements are placed in the new client
    // area.
    CBasePane::OnSize(type, cx, cy);
    RecalcLayout();
}

BOOL CMFCRibbonStatusBar::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area itself, so erasing first would only flicker.
    return TRUE;
}

void CMFCRibbonStatusBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kBarFill);
    dc.FillSolidRect(client.left, client.top, client.Width(), 1, kBarLine);
    // The fill and top line come first because the elements are drawn over them.
    for (const auto* list : {&elements_, &extended_})
        for (const auto& element : *list)
            if (element->IsVisible())
                element->OnDraw(&dc);
}
