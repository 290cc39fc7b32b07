/*
 * Shows a set of ribbon elements in a popup window of their own and turns mouse and key input into
 * one pick or a dismissal. Open measures the items, creates the window, makes it the elements'
 * parent and takes focus and capture; Finish takes these steps back and destroys the window. Pick
 * runs Finish first and hands the element to OnPickItem after it. The object frees itself when its
 * window goes, so it has to live on the heap. Derived menus supply other items and drawing through
 * the virtual hooks.
 */
#include <mfc/ribbon_panel_menu.h>

#include <mfc/msg_map.h>
#include <mfc/ribbon_bar.h>
#include <mfc/ribbon_panel.h>
#include <mfc/wnd_dc.h>

#include <win32/cursor.h>
#include <win32/input.h>

#include <algorithm>

BEGIN_MESSAGE_MAP(CMFCRibbonPanelMenu, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CMFCRibbonPanelMenu::CMFCRibbonPanelMenu(CMFCRibbonPanel* panel, CMFCRibbonBar* bar) : m_pPanel(panel), m_pBar(bar) {}

CMFCRibbonPanelMenu::~CMFCRibbonPanelMenu() = default;

std::vector<CMFCRibbonBaseElement*> CMFCRibbonPanelMenu::GetItems() const
{
    return m_pPanel ? m_pPanel->GetMenuElements() : std::vector<CMFCRibbonBaseElement*>();
}

CSize CMFCRibbonPanelMenu::RepositionItems(CDC* dc)
{
    return m_pPanel ? m_pPanel->RepositionMenu(dc) : CSize();
}

void CMFCRibbonPanelMenu::DrawItems(CDC* dc, const CRect& client)
{
    if (m_pPanel)
        m_pPanel->OnDrawMenu(dc, client);
}

void CMFCRibbonPanelMenu::OnPickItem(CMFCRibbonBaseElement* element, CPoint point)
{
    element->OnClick(point);
}

BOOL CMFCRibbonPanelMenu::Open(CPoint at)
{
    // A derived menu may pass no panel and still have items, so opening is refused only when both
    // are missing.
    if (GetItems().empty() && !m_pPanel)
        return FALSE;
    for (CMFCRibbonBaseElement* element : GetItems())
        element->SetMenuMode(TRUE);
    CSize size;
    {
        // No window exists yet, so the items are measured with a device context for the screen.
        CClientDC screen(nullptr);
        size = RepositionItems(&screen);
    }
    // Owned by the bar's top-level window, so that it shows over it and goes with it.
    CWnd* owner = m_pBar ? m_pBar->GetTopLevelParent() : nullptr;
    if (!CreateEx(0, AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW)), L"", WS_POPUP | WS_VISIBLE,
                  CRect(at.x, at.y, at.x + size.cx, at.y + size.cy), owner, 0)) {
        for (CMFCRibbonBaseElement* element : GetItems())
            element->SetMenuMode(FALSE);
        return FALSE;
    }
    // Commands of the elements go where the bar's go.
    SetOwner(m_pBar ? m_pBar->GetOwner() : nullptr);
    for (CMFCRibbonBaseElement* element : GetItems())
        element->SetParentWnd(this);
    // Remembered so that Finish can give the focus back.
    m_hWndFocusBefore = ::GetFocus();
    ::SetFocus(m_hWnd);
    // Capture brings clicks outside the popup to OnLButtonDown, which closes the menu on them.
    SetCapture();
    return TRUE;
}

CMFCRibbonBaseElement* CMFCRibbonPanelMenu::HitTest(CPoint point) const
{
    for (CMFCRibbonBaseElement* element : GetItems())
        if (element->IsTabStop() && element->GetRect().PtInRect(point))
            return element;
    return nullptr;
}

void CMFCRibbonPanelMenu::SetHighlighted(CMFCRibbonBaseElement* element)
{
    // Mouse moves inside one element stop here, so OnHighlightItem runs only on a real change. It
    // also runs with null when the pointer leaves the items.
    if (element == m_pHighlighted)
        return;
    if (m_pHighlighted) {
        m_pHighlighted->SetHighlighted(FALSE);
        m_pHighlighted->Redraw();
    }
    m_pHighlighted = element;
    if (element) {
        element->SetHighlighted(TRUE);
        element->Redraw();
    }
    OnHighlightItem(element);
}

void CMFCRibbonPanelMenu::Close()
{
    Finish();
}

void CMFCRibbonPanelMenu::Finish(BOOL picked)
{
    if (m_bClosing)
        return;
    // Set before ReleaseCapture, whose WM_CAPTURECHANGED message would otherwise lead through
    // OnCaptureChanged into a second Finish.
    m_bClosing = TRUE;
    CWnd* barWindow = m_pBar;
    for (CMFCRibbonBaseElement* element : GetItems()) {
        element->SetHighlighted(FALSE);
        element->SetPressed(FALSE);
        element->SetMenuMode(FALSE);
        element->SetParentWnd(barWindow);
    }
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // Runs while the object still exists. A pick skips it, so a derived menu can tell the two
    // endings apart.
    if (!picked)
        OnDismissed();
    // Copied to a local because DestroyWindow may free this object through PostNcDestroy; no
    // member may be touched after that call.
    const HWND focus = m_hWndFocusBefore;
    DestroyWindow(); // deletes this unless a pick follows
    if (focus && ::IsWindow(focus))
        ::SetFocus(focus);
}

void CMFCRibbonPanelMenu::Pick(CMFCRibbonBaseElement* element)
{
    // The centre stands for the click, so picks by mouse and by Enter pass the same point.
    const CPoint at = element->GetRect().CenterPoint();
    // The window goes first, so that the pick's command finds no popup open;
    // the object stays for the pick and is freed after it.
    m_bKeepForPick = TRUE;
    Finish(TRUE);
    OnPickItem(element, at);
    delete this;
}

void CMFCRibbonPanelMenu::PostNcDestroy()
{
    if (m_pBar)
        m_pBar->OnPopupClosed(this);
    if (!m_bKeepForPick)
        delete this;
}

BOOL CMFCRibbonPanelMenu::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows that the background is done, which avoids flicker; DrawItems has to cover
    // the whole client area.
    return TRUE;
}

void CMFCRibbonPanelMenu::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawItems(&dc, client);
}

void CMFCRibbonPanelMenu::OnMouseMove(UINT, CPoint point)
{
    SetHighlighted(HitTest(point));
}

void CMFCRibbonPanelMenu::OnLButtonDown(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) {
        Finish();
        return;
    }
    if (CMFCRibbonBaseElement* element = HitTest(point)) {
        element->SetPressed(TRUE);
        element->Redraw();
    }
}

void CMFCRibbonPanelMenu::OnLButtonUp(UINT, CPoint point)
{
    CMFCRibbonBaseElement* element = HitTest(point);
    // The press must have begun on this same element. Pick ends by deleting the menu, so the
    // handler returns at once.
    if (element && element->IsPressed() && !element->IsDisabled()) {
        Pick(element);
        return;
    }
    for (CMFCRibbonBaseElement* each : GetItems())
        each->SetPressed(FALSE);
    Invalidate();
}

void CMFCRibbonPanelMenu::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == VK_ESCAPE) {
        Finish();
        return;
    }
    if (key == VK_RETURN) {
        if (m_pHighlighted && !m_pHighlighted->IsDisabled())
            Pick(m_pHighlighted);
        return;
    }
    if (key != VK_DOWN && key != VK_UP)
        return;
    std::vector<CMFCRibbonBaseElement*> enabled;
    for (CMFCRibbonBaseElement* element : GetItems())
        if (!element->IsDisabled() && element->IsTabStop())
            enabled.push_back(element);
    if (enabled.empty())
        return;
    const auto at = std::find(enabled.begin(), enabled.end(), m_pHighlighted);
    const int count = static_cast<int>(enabled.size());
    // Adding count - 1 steps back by one without a negative remainder. With 4 enabled items, Up
    // from 0 gives (0 + 3) % 4 = 3 and Down from 3 gives 0. With no current item, Down starts at 0
    // and Up at 3.
    int index = at == enabled.end()
                    ? (key == VK_DOWN ? 0 : count - 1)
                    : (static_cast<int>(at - enabled.begin()) + (key == VK_DOWN ? 1 : count - 1)) % count;
    SetHighlighted(enabled[static_cast<size_t>(index)]);
}

void CMFCRibbonPanelMenu::OnCaptureChanged(CWnd* window)
{
    // Another window took the mouse (a click into another program, a dialog).
    if (!m_bClosing && (!window || window->m_hWnd != m_hWnd))
        Finish();
}
