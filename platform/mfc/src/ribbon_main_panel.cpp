/*
 * Lays out and draws a menu panel with a command column on the left, an optional recent files area
 * beside it and a row of buttons along the bottom. RepositionMenu computes the three rectangles
 * and places the elements; OnDrawMenu paints from those stored rectangles, so the layout has to
 * run first. The bottom elements are kept in a list of their own and join the others in
 * GetMenuElements.
 */
#include <mfc/ribbon_main_panel.h>

#include <mfc/dc.h>
#include <mfc/visual_manager.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMFCRibbonMainPanel, CMFCRibbonPanel)

namespace {
constexpr int kBorder = 6;
constexpr int kCommandsWidth = 200;
constexpr int kBottomHeight = 30;
constexpr int kRecentCaption = 24;
} // namespace

CMFCRibbonMainPanel::CMFCRibbonMainPanel() = default;

CMFCRibbonMainPanel::~CMFCRibbonMainPanel() = default;

void CMFCRibbonMainPanel::AddRecentFilesList(LPCWSTR label, int width)
{
    m_bRecentFiles = TRUE;
    m_strRecentLabel = label;
    m_nRecentWidth = width;
}

void CMFCRibbonMainPanel::AddToBottom(CMFCRibbonBaseElement* element)
{
    if (!element)
        return;
    // The panel takes ownership of the element by putting it in a smart pointer.
    element->SetParentPanel(this);
    m_arBottom.emplace_back(element);
}

CMFCRibbonBaseElement* CMFCRibbonMainPanel::GetBottomElement(int index) const
{
    return index >= 0 && index < GetBottomCount() ? m_arBottom[static_cast<size_t>(index)].get() : nullptr;
}

std::vector<CMFCRibbonBaseElement*> CMFCRibbonMainPanel::GetMenuElements() const
{
    // Bottom elements follow the commands, so callers that walk this list reach both kinds.
    std::vector<CMFCRibbonBaseElement*> elements = CMFCRibbonPanel::GetMenuElements();
    for (const auto& element : m_arBottom)
        if (element->IsVisible())
            elements.push_back(element.get());
    return elements;
}

CSize CMFCRibbonMainPanel::RepositionMenu(CDC* dc)
{
    // The first pass only measures, since the shared column width must be known before a command
    // can be placed.
    int width = kCommandsWidth, height = 0;
    for (const auto& element : m_arElements) {
        if (!element->IsVisible())
            continue;
        const CSize size = element->GetRegularSize(dc);
        width = std::max(width, static_cast<int>(size.cx));
        height += size.cy;
    }
    const int recent = m_bRecentFiles ? m_nRecentWidth : 0;
    height = std::max(height, m_bRecentFiles ? 4 * kRecentCaption : 0);
    // Three commands of 22 give 66, which a recent list raises to 4 * 24 = 96. The column then
    // spans 6 to 206 across and 6 to 106 down. With a recent width of 300 the whole menu comes to
    // 512 by 136.
    m_rectCommands = CRect(kBorder, kBorder, kBorder + width, kBorder + height + 4);
    m_rectRecent = CRect(m_rectCommands.right, kBorder, m_rectCommands.right + recent, m_rectCommands.bottom);
    const int right = m_rectRecent.right + kBorder;
    m_rectBottom = CRect(0, m_rectCommands.bottom, right, m_rectCommands.bottom + kBottomHeight);

    int y = m_rectCommands.top + 2;
    for (const auto& element : m_arElements) {
        if (!element->IsVisible())
            continue;
        const int h = element->GetRegularSize(dc).cy;
        element->SetRect(CRect(m_rectCommands.left + 2, y, m_rectCommands.right - 2, y + h));
        y += h;
    }
    // The bottom row's buttons keep their small look with the text beside.
    int x = m_rectBottom.right - kBorder;
    // Buttons are placed from the right edge leftwards, so walking the list backwards keeps the
    // order in which they were added. The last one added ends up rightmost, with gaps of 4 pixels.
    for (auto it = m_arBottom.rbegin(); it != m_arBottom.rend(); ++it) {
        CMFCRibbonBaseElement* element = it->get();
        if (!element->IsVisible())
            continue;
        // Both modes must be set before GetRegularSize, because the size can depend on them.
        element->SetMenuMode(FALSE);
        element->SetLargeMode(FALSE);
        const CSize size = element->GetRegularSize(dc);
        const int top = m_rectBottom.top + (kBottomHeight - size.cy) / 2;
        element->SetRect(CRect(x - size.cx, top, x, top + size.cy));
        x -= size.cx + 4;
    }
    return CSize(right, m_rectBottom.bottom);
}

void CMFCRibbonMainPanel::OnDrawMenu(CDC* dc, const CRect& client)
{
    // The empty rectangle stands for the caption, as the menu form has no caption strip.
    CMFCVisualManager::GetInstance()->OnDrawRibbonPanel(dc, this, client, CRect());
    dc->FillSolidRect(&m_rectCommands, RGB(250, 250, 250));
    dc->Draw3dRect(&m_rectCommands, RGB(167, 171, 176), RGB(167, 171, 176));
    if (m_bRecentFiles) {
        dc->FillSolidRect(&m_rectRecent, RGB(244, 246, 250));
        dc->Draw3dRect(&m_rectRecent, RGB(167, 171, 176), RGB(167, 171, 176));
        CRect caption(m_rectRecent.left + 8, m_rectRecent.top + 2, m_rectRecent.right - 4,
                      m_rectRecent.top + kRecentCaption);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(RGB(21, 66, 139));
        dc->DrawText(m_strRecentLabel.GetString(), m_strRecentLabel.GetLength(), &caption,
                     DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        dc->FillSolidRect(m_rectRecent.left + 6, caption.bottom, m_rectRecent.Width() - 12, 1, RGB(197, 197, 197));
    }
    for (CMFCRibbonBaseElement* element : GetMenuElements())
        element->OnDraw(dc);
}
