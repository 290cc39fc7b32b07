// The ribbon bar's key tips: which badges each level shows, where they sit,
// and the keys, presses and focus changes that pick, go back or close.

#include <mfc/ribbon_bar.h>

#include <mfc/ribbon_application_button.h>
#include <mfc/ribbon_buttons_group.h>
#include <mfc/wnd_dc.h>

#include <win32/input.h>

#include <algorithm>

namespace {

// Also the least width of a badge, so a single narrow letter gets a square one.
constexpr int kBadgeHeight = 16;

/// The letter or digit a key types into a key tip, 0 for any other key.
WCHAR KeyTipLetter(WPARAM key)
{
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return static_cast<WCHAR>(key);
    // Digits on the numeric keypad count as the plain ones: VK_NUMPAD0 + 3 gives '3'.
    if (key >= static_cast<WPARAM>(VK_NUMPAD0) && key <= static_cast<WPARAM>(VK_NUMPAD0 + 9))
        return static_cast<WCHAR>(L'0' + (key - VK_NUMPAD0));
    return 0;
}

bool IsModifier(WPARAM key)
{
    return key == static_cast<WPARAM>(VK_SHIFT) || key == static_cast<WPARAM>(VK_CONTROL) ||
           key == static_cast<WPARAM>(VK_CAPITAL);
}

/// A badge of the keys' width centred on `centre`, kept inside `bounds`.
CRect Badge(CDC& dc, const CString& keys, CPoint centre, const CRect& bounds)
{
    const int width =
        std::max(static_cast<int>(dc.GetTextExtent(keys.GetString(), keys.GetLength()).cx) + 8, kBadgeHeight);
    // The right edge is derived from the left one, so an odd width is not lost in halving: 17
    // gives 8 pixels left of the centre and 9 right of it.
    CRect badge(centre.x - width / 2, centre.y - kBadgeHeight / 2, centre.x - width / 2 + width,
                centre.y - kBadgeHeight / 2 + kBadgeHeight);
    // Pushes the badge right and down if it sticks out at the left or top, then left and up for
    // the other sides. A badge starting 5 pixels before the left bound moves 5 to the right. If it
    // is larger than the bounds, the second shift wins.
    badge.OffsetRect(std::max(0, bounds.left - badge.left), std::max(0, bounds.top - badge.top));
    badge.OffsetRect(std::min(0, bounds.right - badge.right), std::min(0, bounds.bottom - badge.bottom));
    return badge;
}

} // namespace

void CMFCRibbonBar::EnableKeyTips(BOOL enable)
{
    m_bKeyTipsEnabled = enable;
    // An Alt pressed before this call must not open the tips when it is released.
    m_bAltPending = FALSE;
    if (!enable)
        HideKeyTips();
}

std::vector<CMFCRibbonBar::KeyTip> CMFCRibbonBar::CollectKeyTips(int level)
{
    std::vector<KeyTip> tips;
    CRect client;
    GetClientRect(&client);
    CClientDC dc(this);
    const auto addElement = [&](CMFCRibbonBaseElement* element, CPoint centre) {
        // An element without keys, or one that has no area, gets no badge and cannot be picked by
        // key.
        if (!element || !element->IsVisible() || element->GetKeys().IsEmpty() || element->GetRect().IsRectEmpty())
            return;
        KeyTip tip;
        tip.keys = element->GetKeys();
        tip.element = element;
        tip.disabled = element->IsDisabled();
        tip.rect = Badge(dc, tip.keys, centre, client);
        tips.push_back(tip);
    };
    const auto bottomCentre = [](const CRect& rect) { return CPoint(rect.CenterPoint().x, rect.bottom + 3); };
    // Level 1 covers the bar itself: main button, quick access, tabs and tab row. Any other level
    // covers the contents of the active category.
    if (level == 1) {
        if (m_pMainButton)
            addElement(m_pMainButton, m_pMainButton->GetRect().CenterPoint());
        for (auto& copy : m_arQuickAccess)
            addElement(copy.get(), bottomCentre(copy->GetRect()));
        for (auto& category : m_arCategories) {
            if (!category->IsVisible() || category->GetKeys().IsEmpty())
                continue;
            KeyTip tip;
            tip.keys = category->GetKeys();
            tip.category = category.get();
            tip.rect = Badge(dc, tip.keys, bottomCentre(category->GetTabRect()), client);
            tips.push_back(tip);
        }
        for (auto& element : m_arTabElements)
            addElement(element.get(), bottomCentre(element->GetRect()));
        return tips;
    }
    if (!m_pActiveCategory || m_pActiveCategory->IsElementsHidden())
        return tips;
    for (int p = 0; p < m_pActiveCategory->GetPanelCount(); ++p) {
        CMFCRibbonPanel* panel = m_pActiveCategory->GetPanel(p);
        // A collapsed panel has one badge for itself, and picking it opens the panel's popup. Its
        // elements get none here.
        if (panel->IsCollapsed()) {
            if (panel->GetKeys().IsEmpty())
                continue;
            KeyTip tip;
            tip.keys = panel->GetKeys();
            tip.panel = panel;
            tip.rect =
                Badge(dc, tip.keys, CPoint(panel->GetRect().CenterPoint().x, panel->GetRect().bottom - 12), client);
            tips.push_back(tip);
            continue;
        }
        const auto addPlaced = [&](CMFCRibbonBaseElement* element) {
            const CRect& rect = element->GetRect();
            // Large elements carry theirs at the bottom, small ones over the right of their picture.
            addElement(element, element->IsLargeMode() ? CPoint(rect.CenterPoint().x, rect.bottom - 4)
                                                       : CPoint(rect.left + 22, rect.CenterPoint().y + 4));
        };
        for (int e = 0; e < panel->GetCount(); ++e) {
            CMFCRibbonBaseElement* element = panel->GetElement(e);
            // The group itself gets no badge; its buttons are offered one by one.
            if (auto* group = dynamic_cast<CMFCRibbonButtonsGroup*>(element)) {
                for (int b = 0; b < group->GetCount(); ++b)
                    addPlaced(group->GetButton(b));
                continue;
            }
            addPlaced(element);
        }
    }
    return tips;
}

void CMFCRibbonBar::SetKeyTipsLevel(int level)
{
    // Each level starts with nothing typed, so all of its tips show at first.
    m_strKeyTipsTyped.Empty();
    m_arKeyTips = CollectKeyTips(level);
    m_nKeyTipsLevel = level;
    Invalidate();
}

BOOL CMFCRibbonBar::ShowKeyTips()
{
    if (!m_bKeyTipsEnabled || !GetSafeHwnd() || m_pPopup)
        return FALSE;
    SetKeyTipsLevel(1);
    // Without a single badge there is nothing to pick, so the level returns to 0 and the focus
    // stays where it is.
    if (m_arKeyTips.empty()) {
        m_nKeyTipsLevel = 0;
        return FALSE;
    }
    OnCancelMode();
    // The bar takes the focus while its tips show, so that the focus going elsewhere closes them.
    if (::GetFocus() != m_hWnd) {
        HWND before = ::GetFocus();
        ::SetFocus(m_hWnd);
        m_hwndBeforeKeyTips = before;
    }
    return TRUE;
}

void CMFCRibbonBar::HideKeyTips()
{
    if (m_nKeyTipsLevel == 0)
        return;
    // The state is cleared before the focus moves. SetFocus makes Windows call OnKillFocus, which
    // comes back here, and the zero level ends that second call at once.
    m_nKeyTipsLevel = 0;
    m_arKeyTips.clear();
    m_strKeyTipsTyped.Empty();
    HWND before = m_hwndBeforeKeyTips;
    m_hwndBeforeKeyTips = nullptr;
    if (GetSafeHwnd()) {
        Invalidate();
        if (::GetFocus() == m_hWnd && before && ::IsWindow(before))
            ::SetFocus(before);
    }
}

void CMFCRibbonBar::OnKillFocus(CWnd*)
{
    // The focus is already on its way to another window. Forgetting the earlier one keeps
    // HideKeyTips from pulling it back.
    m_hwndBeforeKeyTips = nullptr;
    HideKeyTips();
}

std::vector<CMFCRibbonBar::KeyTip> CMFCRibbonBar::GetShownKeyTips() const
{
    std::vector<KeyTip> shown;
    // With nothing typed the empty prefix matches every tip. After "F", tips such as "F" and "FA"
    // stay and "H" goes, whatever the case of the keys.
    for (const KeyTip& tip : m_arKeyTips)
        if (tip.keys.Left(m_strKeyTipsTyped.GetLength()).CompareNoCase(m_strKeyTipsTyped) == 0)
            shown.push_back(tip);
    return shown;
}

void CMFCRibbonBar::TypeKeyTip(WCHAR letter)
{
    CString typed = m_strKeyTipsTyped;
    typed += letter;
    std::vector<KeyTip> matching;
    const KeyTip* whole = nullptr;
    for (const KeyTip& tip : m_arKeyTips) {
        if (tip.keys.Left(typed.GetLength()).CompareNoCase(typed) != 0)
            continue;
        matching.push_back(tip);
        // A tip whose keys are complete is picked at once, even if longer ones begin with the same
        // letters. If two tips have the same keys, the later one counts.
        if (tip.keys.GetLength() == typed.GetLength())
            whole = &tip;
    }
    if (matching.empty()) {
        HideKeyTips();
        return;
    }
    // So far only the start of some keys: with "FA" and "FB" on show, "F" is remembered and the
    // next letter decides.
    if (!whole) {
        m_strKeyTipsTyped = typed;
        Invalidate();
        return;
    }
    // A copy: opening a category lays the bar out, which places the tips anew.
    const KeyTip picked = *whole;
    // A disabled element does not run. The typed letters are dropped and the level's tips all show
    // again.
    if (picked.disabled) {
        m_strKeyTipsTyped.Empty();
        Invalidate();
        return;
    }
    if (picked.category) {
        SetActiveCategory(picked.category, TRUE);
        SetKeyTipsLevel(2);
        return;
    }
    // Hiding first gives the focus back, so the command runs with the focus where it was before
    // the tips. The picked tip is a copy and survives the list being cleared.
    HideKeyTips();
    RunKeyTip(picked);
}

void CMFCRibbonBar::RunKeyTip(const KeyTip& tip)
{
    if (tip.panel) {
        ShowPanelMenu(tip.panel);
        return;
    }
    // The command may close the frame and this bar with it: nothing follows the click.
    if (tip.element)
        tip.element->OnClick(tip.element->GetRect().CenterPoint());
}

BOOL CMFCRibbonBar::PreTranslateKeyTips(MSG* message)
{
    const UINT kind = message->message;
    const WPARAM key = message->wParam;
    switch (kind) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (m_nKeyTipsLevel == 0) {
            if (key == static_cast<WPARAM>(VK_MENU)) {
                // The repeats of a held Alt keep what its first press started.
                if (!(message->lParam & (1 << 30)))
                    m_bAltPending = m_bKeyTipsEnabled;
                return FALSE;
            }
            // Another key pressed while Alt is held makes it a shortcut, so releasing Alt
            // afterwards opens no tips.
            m_bAltPending = FALSE;
            // GetKeyState is negative while a key is down, so F10 works here only without Shift
            // and Ctrl.
            if (key == static_cast<WPARAM>(VK_F10) && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0)
                return ShowKeyTips();
            return FALSE;
        }
        if (key == static_cast<WPARAM>(VK_ESCAPE)) {
            // Escape goes back one step: from a category's tips to the bar's, and from those to
            // none.
            if (m_nKeyTipsLevel == 2)
                SetKeyTipsLevel(1);
            else
                HideKeyTips();
        } else if (key == static_cast<WPARAM>(VK_MENU) || key == static_cast<WPARAM>(VK_F10)) {
            HideKeyTips();
        } else if (WCHAR letter = KeyTipLetter(key)) {
            TypeKeyTip(letter);
        } else if (!IsModifier(key)) {
            HideKeyTips();
        }
        // While tips show, each key press is used up here, even one that only closes them, so it
        // does not reach the focused window.
        return TRUE;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        // Alt opens the tips on its release, and only if nothing else was pressed or clicked in
        // between.
        if (key == static_cast<WPARAM>(VK_MENU) && m_bAltPending) {
            m_bAltPending = FALSE;
            if (m_nKeyTipsLevel == 0)
                return ShowKeyTips();
        }
        return m_nKeyTipsLevel > 0;
    case WM_CHAR:
    case WM_SYSCHAR:
        return m_nKeyTipsLevel > 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        m_bAltPending = FALSE;
        HideKeyTips();
        // A click closes the tips but is passed on, so it still does its work where it lands.
        return FALSE;
    default:
        return FALSE;
    }
}
