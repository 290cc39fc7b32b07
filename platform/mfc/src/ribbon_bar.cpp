/*
 * Runs the ribbon strip at the top of a frame: it keeps the categories, the quick access buttons
 * and the tab row elements, places them, paints them and passes the mouse on to them. Quick access
 * buttons are copies tied to an original that is looked up by command id, so a change to the ids
 * calls for a rebuild. Layout sets the rectangles that hit testing, tooltips, key tips and
 * painting read afterwards. The bar tracks one open popup at a time and lays itself out again when
 * that popup has closed.
 */
#include <mfc/ribbon_bar.h>

#include <mfc/docking_manager.h>
#include <mfc/frame_wnd_ex.h>
#include <mfc/mfc_tooltip_ctrl.h>
#include <mfc/msg_map.h>
#include <mfc/ribbon_application_button.h>
#include <mfc/ribbon_cmd_ui.h>
#include <mfc/ribbon_main_panel.h>
#include <mfc/ribbon_panel_menu.h>
#include <mfc/ribbon_sub_items_menu.h>
#include <mfc/ribbon_undo_button.h>
#include <mfc/ribbon_undo_list_menu.h>
#include <mfc/tooltip_manager.h>
#include <mfc/visual_manager.h>
#include <mfc/wnd_dc.h>

#include <win32/cursor.h>
#include <win32/input.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMFCRibbonBar, CBasePane)

namespace {
// Quick access buttons and tabs both start here. The main button starts at 2, so one up to 54
// pixels wide stays clear of them.
constexpr int kTabsLeft = 56;
constexpr int kTabPadding = 12;
// The tooltip's notifications carry this id, so the message map entries and the AddTool call have
// to use the same one.
constexpr UINT_PTR kToolId = 1;
} // namespace

BEGIN_MESSAGE_MAP(CMFCRibbonBar, CBasePane)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CAPTURECHANGED()
ON_WM_MOUSELEAVE()
ON_WM_DESTROY()
ON_WM_KILLFOCUS()
ON_NOTIFY(TTN_GETDISPINFOW, kToolId, &CMFCRibbonBar::OnNeedToolTipText)
ON_NOTIFY(TTN_POP, kToolId, &CMFCRibbonBar::OnToolTipPop)
END_MESSAGE_MAP()

CMFCRibbonBar::CMFCRibbonBar(BOOL replaceFrameCaption) : m_bReplaceFrameCaption(replaceFrameCaption) {}

CMFCRibbonBar::~CMFCRibbonBar()
{
    // The popup was given a pointer to this bar, so it is closed before the bar goes away.
    if (m_pPopup)
        m_pPopup->Close();
}

void CMFCRibbonBar::OnDestroy()
{
    // Key tips go first, while the window still exists to hand the focus back.
    HideKeyTips();
    // The frame may point at a different ribbon bar by now, and that pointer must stay.
    if (CFrameWndEx* frame = dynamic_cast<CFrameWndEx*>(GetParent()); frame && frame->m_Impl.m_pRibbonBar == this)
        frame->m_Impl.m_pRibbonBar = nullptr;
    if (m_pPopup)
        m_pPopup->Close();
    if (m_pToolTip && m_pToolTip->GetSafeHwnd())
        m_pToolTip->DestroyWindow();
    m_pToolTipElement = nullptr;
    CBasePane::OnDestroy();
}

int CMFCRibbonBar::CaptionHeight() const
{
    // The ids count here, not the copies: an id that matches no element gets no button, yet it
    // still keeps the caption strip open.
    return m_pMainButton || !m_arQuickAccessIds.empty() ? kCaptionHeight : 0;
}

// The bar keeps a plain pointer and does not delete the button, so the button has to stay alive
// while it is set. The previous button loses its link to the bar, and a click on it no longer
// opens this bar's menu.
void CMFCRibbonBar::SetApplicationButton(CMFCRibbonApplicationButton* button, CSize size)
{
    if (m_pMainButton)
        m_pMainButton->SetParentRibbonBar(nullptr);
    m_pMainButton = button;
    m_sizeMainButton = size;
    if (button) {
        button->SetParentRibbonBar(this);
        button->SetParentWnd(this);
        if (GetSafeHwnd())
            ForceRecalcLayout();
    }
}

CMFCRibbonMainPanel* CMFCRibbonBar::AddMainCategory(LPCWSTR name, UINT smallImagesId, UINT largeImagesId,
                                                    CSize smallImageSize, CSize largeImageSize)
{
    // There is at most one main category. A later call returns the existing panel and ignores its
    // arguments.
    if (m_pMainPanel)
        return m_pMainPanel;
    m_pMainCategory = std::make_unique<CMFCRibbonCategory>();
    m_pMainCategory->SetParentRibbonBar(this);
    m_pMainCategory->SetName(name);
    m_pMainCategory->SetImageSizes(smallImageSize, largeImageSize);
    if (smallImagesId)
        m_pMainCategory->GetSmallImages().Load(smallImagesId);
    if (largeImagesId)
        m_pMainCategory->GetLargeImages().Load(largeImagesId);
    // The cast relies on AddPanel creating the class that is named here.
    m_pMainPanel =
        static_cast<CMFCRibbonMainPanel*>(m_pMainCategory->AddPanel(name, nullptr, RUNTIME_CLASS(CMFCRibbonMainPanel)));
    return m_pMainPanel;
}

CMFCRibbonCategory* CMFCRibbonBar::AddQATOnlyCategory(LPCWSTR name, UINT smallImagesId, CSize smallImageSize)
{
    m_pQATOnlyCategory = std::make_unique<CMFCRibbonCategory>();
    m_pQATOnlyCategory->SetParentRibbonBar(this);
    m_pQATOnlyCategory->SetName(name);
    m_pQATOnlyCategory->SetImageSizes(smallImageSize, CSize(32, 32));
    if (smallImagesId)
        m_pQATOnlyCategory->GetSmallImages().Load(smallImagesId);
    // Elements added to the returned category later get their copies at the next rebuild, such as
    // the one in SetQuickAccessCommands.
    RebuildQuickAccess();
    return m_pQATOnlyCategory.get();
}

void CMFCRibbonBar::GetQuickAccessCommands(CList<UINT, UINT>& commands) const
{
    for (UINT id : m_arQuickAccessIds)
        commands.AddTail(id);
}

// Replaces the whole list and keeps the given order, duplicates included. Without recalcLayout the
// new copies wait for the next layout to be placed.
void CMFCRibbonBar::SetQuickAccessCommands(const CList<UINT, UINT>& commands, BOOL recalcLayout)
{
    m_arQuickAccessIds.clear();
    for (POSITION at = commands.GetHeadPosition(); at;)
        m_arQuickAccessIds.push_back(commands.GetNext(at));
    RebuildQuickAccess();
    if (recalcLayout)
        ForceRecalcLayout();
}

CMFCRibbonBaseElement* CMFCRibbonBar::GetQuickAccessElement(int index) const
{
    // The index counts the copies that were made, which can be fewer than the command ids.
    return index >= 0 && index < GetQuickAccessCount() ? m_arQuickAccess[static_cast<size_t>(index)].get() : nullptr;
}

// Looks through the ordinary categories, then the quick access only category, then the main one,
// and the first element with the id wins. The quick access copies are not searched, so a copy can
// never be taken for an original.
CMFCRibbonBaseElement* CMFCRibbonBar::FindByID(UINT id) const
{
    auto inCategory = [id](const CMFCRibbonCategory* category) -> CMFCRibbonBaseElement* {
        if (!category)
            return nullptr;
        for (int p = 0; p < category->GetPanelCount(); ++p) {
            CMFCRibbonPanel* panel = category->GetPanel(p);
            for (CMFCRibbonBaseElement* element : panel->GetMenuElements())
                if (element->GetID() == id)
                    return element;
        }
        return nullptr;
    };
    for (const auto& category : m_arCategories)
        if (CMFCRibbonBaseElement* element = inCategory(category.get()))
            return element;
    if (CMFCRibbonBaseElement* element = inCategory(m_pQATOnlyCategory.get()))
        return element;
    return inCategory(m_pMainCategory.get());
}

void CMFCRibbonBar::AddToTabs(CMFCRibbonBaseElement* element)
{
    if (!element)
        return;
    // From here on the bar owns the element. Without a window there is nothing to lay out yet, and
    // OnSize places the element later.
    element->SetParentWnd(this);
    m_arTabElements.emplace_back(element);
    if (GetSafeHwnd())
        RecalcLayout();
}

CMFCRibbonBaseElement* CMFCRibbonBar::GetTabElement(int index) const
{
    return index >= 0 && index < GetTabElementCount() ? m_arTabElements[static_cast<size_t>(index)].get() : nullptr;
}

void CMFCRibbonBar::RebuildQuickAccess()
{
    // The key tips may stand for the copies that go now.
    HideKeyTips();
    // An open popup may show one of the copies that go now.
    if (m_pPopup)
        m_pPopup->Close();
    // The highlighted element may be one of the copies, and clearing the highlight still calls it,
    // so this comes before they are destroyed. The tracker is cancelled here for the same reason,
    // as it may hold a pressed copy.
    if (m_pActiveCategory && m_pActiveCategory->GetHighlighted())
        SetHighlightedElement(nullptr);
    m_tracker.Cancel();
    m_arQuickAccess.clear();
    for (UINT id : m_arQuickAccessIds) {
        CMFCRibbonBaseElement* original = FindByID(id);
        if (!original)
            continue;
        // The copy is made from the original's run-time class, so a derived button keeps its own
        // drawing and click behaviour. If no ribbon element comes out of it, the id is skipped.
        std::unique_ptr<CObject> made(original->GetRuntimeClass()->CreateObject());
        auto* copy = dynamic_cast<CMFCRibbonBaseElement*>(made.get());
        if (!copy)
            continue;
        made.release();
        copy->CopyFrom(*original);
        // Through this link layout and command updates refresh the copy from its original.
        copy->SetOriginal(original);
        copy->SetQuickAccessMode(TRUE);
        copy->SetParentWnd(this);
        m_arQuickAccess.emplace_back(copy);
    }
}

BOOL CMFCRibbonBar::ShowPopup(CMFCRibbonPanelMenu* popup, CPoint at)
{
    // Owning the popup from the first line means that each early return deletes it. After a
    // successful Open the bar holds a plain pointer, which OnPopupClosed clears.
    std::unique_ptr<CMFCRibbonPanelMenu> made(popup);
    if (m_pPopup || !GetSafeHwnd())
        return FALSE;
    OnCancelMode();
    // Callers pass a point in the bar's client coordinates, while the popup opens at a screen
    // position.
    ClientToScreen(&at);
    if (!made->Open(at))
        return FALSE;
    m_pPopup = made.release();
    return TRUE;
}

BOOL CMFCRibbonBar::ShowApplicationMenu()
{
    if (!m_pMainPanel || !m_pMainButton)
        return FALSE;
    return ShowDropDown(*m_pMainButton, new CMFCRibbonPanelMenu(m_pMainPanel, this));
}

BOOL CMFCRibbonBar::ShowElementMenu(CMFCRibbonButton* button)
{
    if (!button)
        return FALSE;
    CMFCRibbonPanelMenu* popup = nullptr;
    // The undo test comes first, so an undo button gets its list even when it has no sub items. A
    // button with neither a list nor sub items opens nothing and the result is FALSE.
    if (auto* undo = dynamic_cast<CMFCRibbonUndoButton*>(button))
        popup = new CMFCRibbonUndoListMenu(undo, this);
    else if (button->GetSubItemCount() > 0)
        popup = new CMFCRibbonSubItemsMenu(button, this);
    return popup && ShowDropDown(*button, popup);
}

BOOL CMFCRibbonBar::ShowDropDown(const CMFCRibbonBaseElement& element, CMFCRibbonPanelMenu* popup)
{
    const CRect& rect = element.GetRect();
    return ShowPopup(popup, CPoint(rect.left, rect.bottom));
}

BOOL CMFCRibbonBar::ShowPanelMenu(CMFCRibbonPanel* panel)
{
    // An expanded panel already shows its elements in the bar, so a popup is given to collapsed
    // ones only.
    if (!panel || !panel->IsCollapsed())
        return FALSE;
    const CRect& rect = panel->GetRect();
    return ShowPopup(new CMFCRibbonPanelMenu(panel, this), CPoint(rect.left, rect.bottom));
}

void CMFCRibbonBar::OnPopupClosed(CMFCRibbonPanelMenu* popup)
{
    // A popup that is not the current one, for example one that failed to open, must not clear the
    // pointer to another.
    if (m_pPopup != popup)
        return;
    m_pPopup = nullptr;
    // The popup placed the elements it showed for itself.
    RecalcLayout();
}

BOOL CMFCRibbonBar::Create(CWnd* parent, DWORD style, UINT id)
{
    m_dwStyle = CBRS_ALIGN_TOP;
    // Worked out before the window is made, because it is also the window's first height. The
    // caller's alignment bits are dropped below, as the bar docks at the top.
    m_nDockedExtent = CalcFixedExtent();
    if (!CreateEx(0, AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW)), L"",
                  (style & ~CBRS_ALIGN_ANY) | WS_CHILD, CRect(0, 0, 0, m_nDockedExtent), parent, id))
        return FALSE;
    SetOwner(parent);
    if (CDockingManager* manager = GetDockingManager())
        manager->AddPane(this);
    if (auto* frame = dynamic_cast<CFrameWndEx*>(parent))
        frame->m_Impl.m_pRibbonBar = this;
    return TRUE;
}

void CMFCRibbonBar::CreateToolTip()
{
    if (!GetSafeHwnd())
        return;
    CTooltipManager& manager = CTooltipManager::Instance();
    CRuntimeClass* tooltipClass = manager.GetTooltipClass(AFX_TOOLTIP_TYPE_RIBBON);
    // A program can choose its own tooltip class. When none is set, or when it does not produce a
    // tooltip control, a CMFCToolTipCtrl is used.
    std::unique_ptr<CObject> made(tooltipClass ? tooltipClass->CreateObject() : nullptr);
    auto* tooltip = dynamic_cast<CToolTipCtrl*>(made.get());
    if (tooltip)
        made.release();
    else
        tooltip = new CMFCToolTipCtrl;
    m_pToolTip.reset(tooltip);
    if (auto* rich = dynamic_cast<CMFCToolTipCtrl*>(tooltip)) {
        CMFCToolTipInfo params = manager.GetParams(AFX_TOOLTIP_TYPE_RIBBON);
        rich->SetParams(&params);
    }
    if (!tooltip->Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX)) {
        m_pToolTip.reset();
        return;
    }
    // The tool starts with an empty rectangle, so no tip appears until SetToolTipElement gives it
    // an area. The callback text makes the control ask OnNeedToolTipText for the words when it
    // needs them.
    const CRect none;
    tooltip->AddTool(this, LPSTR_TEXTCALLBACKW, &none, kToolId);
}

void CMFCRibbonBar::SetToolTipElement(CMFCRibbonBaseElement* element)
{
    // An unchanged element has to be skipped. This runs on each mouse move, and restarting the tip
    // each time would keep the hover delay from running out while the pointer moves within one
    // element.
    if (element == m_pToolTipElement || !m_pToolTip || !m_pToolTip->GetSafeHwnd())
        return;
    m_pToolTipElement = element;
    // Switching it off and on makes the tip forget the tool it showed, so the
    // next element's tip comes after the hover delay again.
    m_pToolTip->Activate(FALSE);
    m_pToolTip->Activate(TRUE);
    const CRect rect = element ? element->GetRect() : CRect();
    m_pToolTip->SetToolRect(this, kToolId, &rect);
}

void CMFCRibbonBar::OnNeedToolTipText(NMHDR* header, LRESULT*)
{
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
    CPoint at;
    ::GetCursorPos(&at);
    ScreenToClient(&at);
    // The element is found from the cursor's present position. While a popup is open the bar's own
    // elements offer no text.
    CMFCRibbonBaseElement* element = m_pPopup ? nullptr : HitTest(at);
    m_strToolTipText = element ? element->GetToolTipText() : CString();
    if (element && m_strToolTipText.IsEmpty())
        m_strToolTipText = element->GetText();
    // The control reads the text through this pointer after the handler has returned, so the
    // string lives in a member and not in a local.
    info->lpszText = const_cast<LPWSTR>(m_strToolTipText.GetString());
    if (auto* rich = dynamic_cast<CMFCToolTipCtrl*>(m_pToolTip.get())) {
        rich->SetDescription(element ? element->GetDescription() : CString());
        rich->SetHotRibbonElement(element);
    }
}

void CMFCRibbonBar::OnToolTipPop(NMHDR*, LRESULT*)
{
    if (auto* rich = dynamic_cast<CMFCToolTipCtrl*>(m_pToolTip.get()))
        rich->SetHotRibbonElement(nullptr);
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
    // A negative index, or one at or past the end, appends. With three categories, 1 inserts
    // between the first and the second, while -1 and 3 both add at the end.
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
    // Also the answer for null and for the main and quick access only categories, which are not in
    // this list.
    return -1;
}

void CMFCRibbonBar::ShowCategory(int index, BOOL show)
{
    CMFCRibbonCategory* category = GetCategory(index);
    if (!category)
        return;
    category->SetVisible(show);
    // The tips shown may stand for this category's tab or its elements, so they are closed.
    if (m_nKeyTipsLevel > 0)
        HideKeyTips();
    // Hiding the active category leaves the bar with none, and no other tab is chosen in its
    // place.
    if (!show && category == m_pActiveCategory) {
        m_pActiveCategory->OnCancelMode();
        m_pActiveCategory = nullptr;
    }
}

BOOL CMFCRibbonBar::SetActiveCategory(CMFCRibbonCategory* category, BOOL forceRestore)
{
    // Only a visible category from the tab list qualifies, so the main and quick access only
    // categories cannot become active.
    if (!category || GetCategoryIndex(category) < 0 || !category->IsVisible())
        return FALSE;
    if (m_pActiveCategory && m_pActiveCategory != category)
        m_pActiveCategory->OnCancelMode();
    m_pActiveCategory = category;
    // While the bar hides its elements, a plain activation just switches the tab. With
    // forceRestore the elements come back too, which is what picking a tab by its key tip asks
    // for.
    if (forceRestore && m_dwHideFlags == AFX_RIBBONBAR_HIDE_ELEMENTS)
        category->ShowElements(TRUE);
    RecalcLayout();
    return TRUE;
}

int CMFCRibbonBar::CalcFixedExtent()
{
    // The category area gives up its height only if the hide flag is set and no active category is
    // showing its elements.
    const BOOL hidden =
        m_dwHideFlags == AFX_RIBBONBAR_HIDE_ELEMENTS && (!m_pActiveCategory || m_pActiveCategory->IsElementsHidden());
    return CaptionHeight() + kTabHeight + (hidden ? 0 : kCategoryHeight);
}

void CMFCRibbonBar::RecalcLayout()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    // The rectangles are about to change, so the tip lets go of the old one. The next mouse move
    // picks an element again.
    SetToolTipElement(nullptr);
    CClientDC dc(this);
    const int caption = CaptionHeight();
    if (m_pMainButton) {
        m_pMainButton->SetParentWnd(this);
        m_pMainButton->SetRect(CRect(client.left + 2, client.top + 2, client.left + 2 + m_sizeMainButton.cx,
                                     client.top + 2 + m_sizeMainButton.cy));
    }
    // Quick access buttons run from left to right with a one pixel gap, centred in the caption
    // strip. If the client area starts at 0, a first button 22 wide covers 56 to 78 and the next
    // starts at 79.
    int x = client.left + kTabsLeft;
    for (size_t i = 0; i < m_arQuickAccess.size(); ++i) {
        CMFCRibbonBaseElement* copy = m_arQuickAccess[i].get();
        // Refreshed before measuring, since its size can depend on what the original shows now.
        if (CMFCRibbonBaseElement* original = copy->GetOriginal())
            copy->CopyFrom(*original);
        const CSize size = copy->GetRegularSize(&dc);
        const int top = client.top + (caption - size.cy) / 2;
        copy->SetRect(CRect(x, top, x + size.cx, top + size.cy));
        x += size.cx + 1;
    }
    int left = client.left + kTabsLeft;
    for (auto& category : m_arCategories) {
        if (!category->IsVisible()) {
            // An empty rectangle contains no point, so a hidden category's tab cannot be hit.
            category->SetTabRect(CRect());
            continue;
        }
        const CString name = category->GetName();
        const CSize text = dc.GetTextExtent(name.GetString(), name.GetLength());
        // Padding goes on both sides of the name. For a name 40 pixels wide the first tab runs
        // from 56 to 120, and after a gap of 2 the next one starts at 122.
        category->SetTabRect(
            CRect(left, client.top + caption + 2, left + text.cx + 2 * kTabPadding, client.top + caption + kTabHeight));
        left += text.cx + 2 * kTabPadding + 2;
    }
    // Going backwards from the right edge puts the element that was added last at the far right.
    // With a right edge of 800, one that is 20 wide covers 776 to 796 and its neighbour ends at
    // 774.
    int right = client.right - 4;
    for (auto at = m_arTabElements.rbegin(); at != m_arTabElements.rend(); ++at) {
        const CSize size = (*at)->GetRegularSize(&dc);
        const int top = client.top + caption + (kTabHeight - size.cy) / 2 + 1;
        (*at)->SetRect(CRect(right - size.cx, top, right, top + size.cy));
        right -= size.cx + 2;
    }
    if (m_pActiveCategory)
        m_pActiveCategory->RecalcLayout(&dc, CRect(client.left, client.top + caption + kTabHeight, client.right,
                                                   client.top + caption + kTabHeight + kCategoryHeight));
    // Shown key tips follow their elements to their new places.
    if (m_nKeyTipsLevel > 0)
        m_arKeyTips = CollectKeyTips(m_nKeyTipsLevel);
    Invalidate();
}

void CMFCRibbonBar::ForceRecalcLayout()
{
    // The new extent has to be stored before the frame lays out, or the frame would work with the
    // old height.
    m_nDockedExtent = CalcFixedExtent();
    RecalcLayout();
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent()))
        frame->RecalcLayout();
}

void CMFCRibbonBar::UpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    CMFCRibbonCmdUI state;
    auto update = [&](CMFCRibbonCategory* category) {
        for (int p = 0; category && p < category->GetPanelCount(); ++p) {
            CMFCRibbonPanel* panel = category->GetPanel(p);
            for (int e = 0; e < panel->GetCount(); ++e)
                panel->GetElement(e)->OnUpdateCmdUI(&state, target, disableIfNoHandler);
        }
    };
    for (auto& category : m_arCategories)
        update(category.get());
    update(m_pQATOnlyCategory.get());
    update(m_pMainCategory.get());
    for (auto& element : m_arTabElements)
        element->OnUpdateCmdUI(&state, target, disableIfNoHandler);
    // The main panel's bottom elements have accessors of their own, so the loop over its category
    // does not stand in for this one.
    for (int e = 0; m_pMainPanel && e < m_pMainPanel->GetBottomCount(); ++e)
        m_pMainPanel->GetBottomElement(e)->OnUpdateCmdUI(&state, target, disableIfNoHandler);
    // The toolbar's copies show what the update gave their originals.
    for (auto& copy : m_arQuickAccess) {
        if (CMFCRibbonBaseElement* original = copy->GetOriginal())
            copy->CopyFrom(*original);
    }
    Invalidate();
}

CMFCRibbonBaseElement* CMFCRibbonBar::HitTest(CPoint point) const
{
    // The order settles overlaps: main button, quick access, tab row, then the category. Hidden
    // category elements end the search only at the last step, so the other areas keep responding.
    if (m_pMainButton && m_pMainButton->GetRect().PtInRect(point))
        return m_pMainButton;
    for (const auto& copy : m_arQuickAccess)
        if (copy->GetRect().PtInRect(point))
            return copy.get();
    for (const auto& element : m_arTabElements)
        if (element->IsVisible() && element->GetRect().PtInRect(point))
            return element.get();
    if (!m_pActiveCategory || m_pActiveCategory->IsElementsHidden())
        return nullptr;
    return m_pActiveCategory->HitTestElement(point);
}

void CMFCRibbonBar::SetHighlightedElement(CMFCRibbonBaseElement* element)
{
    // The active category stores the highlight for the whole bar, even when the element is a quick
    // access copy or sits in the tab row. Without an active category nothing lights up.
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
    // OnPaint fills the whole client area, so erasing first would only add flicker.
    return TRUE;
}

void CMFCRibbonBar::OnSize(UINT type, int cx, int cy)
{
    CBasePane::OnSize(type, cx, cy);
    RecalcLayout();
}

void CMFCRibbonBar::OnMouseMove(UINT flags, CPoint point)
{
    // Windows reports a leave once per request. OnMouseLeave clears the flag, and the next move
    // asks again.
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
    m_tracker.Move(point);
    // Made on first use, so that it takes the tooltip look the program set after creating the bar.
    if (!m_pToolTip)
        CreateToolTip();
    SetToolTipElement(HitTest(point));
    if (m_pToolTip && m_pToolTip->GetSafeHwnd()) {
        // The tooltip control learns of the pointer through this relayed message, which lets it
        // time the hover.
        MSG message{m_hWnd, WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y), 0, {}};
        m_pToolTip->RelayEvent(&message);
    }
    CMFCRibbonCategory* tab = nullptr;
    for (auto& category : m_arCategories)
        if (category->IsVisible() && category->GetTabRect().PtInRect(point))
            tab = category.get();
    // Repainting only when the tab under the pointer changes spares the bar a full redraw on each
    // move.
    if (tab != m_pHighlightedTab) {
        m_pHighlightedTab = tab;
        Invalidate();
    }
}

void CMFCRibbonBar::OnLButtonDown(UINT, CPoint point)
{
    if (m_pToolTip && m_pToolTip->GetSafeHwnd())
        m_pToolTip->Pop();
    // A tab switches on the press itself, before any element is considered. Elements go through
    // the tracker, which is told of both press and release.
    for (auto& category : m_arCategories) {
        if (category->IsVisible() && category->GetTabRect().PtInRect(point)) {
            SetActiveCategory(category.get());
            return;
        }
    }
    CMFCRibbonBaseElement* element = HitTest(point);
    // With no element under the pointer, a collapsed panel can still react, and it opens its popup
    // on the press.
    if (!element && m_pActiveCategory && !m_pActiveCategory->IsElementsHidden()) {
        CMFCRibbonPanel* panel = m_pActiveCategory->HitTestPanel(point);
        if (panel && panel->IsCollapsed()) {
            m_tracker.Cancel();
            ShowPanelMenu(panel);
            return;
        }
    }
    m_tracker.Press(this, element, point);
}

void CMFCRibbonBar::OnLButtonUp(UINT, CPoint point)
{
    m_tracker.Release(HitTest(point), point);
}

void CMFCRibbonBar::OnCaptureChanged(CWnd* window)
{
    m_tracker.OnCaptureChanged(window);
}

void CMFCRibbonBar::OnMouseLeave()
{
    m_bTracking = FALSE;
    OnCancelMode();
}

void CMFCRibbonBar::OnCancelMode()
{
    // Shared by the pointer leaving, a popup opening and key tips appearing, so each of them
    // starts without a tip, a press or a highlighted tab.
    SetToolTipElement(nullptr);
    m_tracker.Cancel();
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
    if (CaptionHeight() > 0)
        dc.FillSolidRect(client.left, client.top, client.Width(), CaptionHeight(),
                         manager->GetRibbonCaptionBackground());
    for (auto& copy : m_arQuickAccess)
        copy->OnDraw(&dc);
    for (auto& element : m_arTabElements)
        if (element->IsVisible())
            element->OnDraw(&dc);
    if (m_pActiveCategory)
        m_pActiveCategory->OnDraw(&dc);
    // Painting order is stacking order. The main button follows the caption, tabs and category
    // because a large one can reach over them, and the key tips come last so that their badges
    // cover the rest.
    if (m_pMainButton)
        m_pMainButton->OnDraw(&dc);
    for (const KeyTip& tip : GetShownKeyTips())
        manager->OnDrawRibbonKeyTip(&dc, tip.rect, tip.keys, tip.disabled);
}
