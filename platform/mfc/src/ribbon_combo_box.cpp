#include <mfc/ribbon_combo_box.h>

#include <mfc/dc.h>
#include <mfc/ribbon_bar.h>
#include <mfc/ribbon_combo_list_menu.h>
#include <mfc/ribbon_panel.h>
#include <mfc/visual_manager.h>

#include <iterator>

IMPLEMENT_DYNCREATE(CMFCRibbonComboBox, CMFCRibbonEdit)

namespace {
constexpr COLORREF kFieldBorder = RGB(171, 193, 222);
constexpr COLORREF kDropFace = RGB(225, 236, 250);
} // namespace

CMFCRibbonComboBox::CMFCRibbonComboBox() = default;

CMFCRibbonComboBox::CMFCRibbonComboBox(UINT id, BOOL hasEditBox, int width, LPCWSTR label, int imageIndex)
    : CMFCRibbonEdit(id, width, label, imageIndex)
{
    m_bHasEditBox = hasEditBox;
}

CMFCRibbonComboBox::~CMFCRibbonComboBox() = default;

INT_PTR CMFCRibbonComboBox::AddItem(LPCWSTR text, DWORD_PTR data)
{
    m_lstItems.emplace_back(text ? text : L"");
    m_lstItemData.push_back(data);
    return GetCount() - 1;
}

LPCWSTR CMFCRibbonComboBox::GetItem(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return std::next(m_lstItems.begin(), index)->GetString();
}

DWORD_PTR CMFCRibbonComboBox::GetItemData(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_lstItemData.size()))
        return 0;
    return *std::next(m_lstItemData.begin(), index);
}

BOOL CMFCRibbonComboBox::DeleteItem(int index)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    m_lstItems.erase(std::next(m_lstItems.begin(), index));
    if (index < static_cast<int>(m_lstItemData.size()))
        m_lstItemData.erase(std::next(m_lstItemData.begin(), index));
    if (m_iSelIndex == index)
        m_iSelIndex = -1;
    else if (m_iSelIndex > index)
        --m_iSelIndex;
    return TRUE;
}

BOOL CMFCRibbonComboBox::SelectItem(int index)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    m_iSelIndex = index;
    SetEditText(GetItem(index));
    return TRUE;
}

void CMFCRibbonComboBox::RemoveAllItems()
{
    ClearData();
    m_lstItems.clear();
    m_lstItemData.clear();
    m_iSelIndex = -1;
    SetEditText(CString());
}

void CMFCRibbonComboBox::CopyFrom(const CMFCRibbonBaseElement& source)
{
    CMFCRibbonEdit::CopyFrom(source);
    const auto* combo = dynamic_cast<const CMFCRibbonComboBox*>(&source);
    if (!combo)
        return;
    ClearData();
    m_lstItems = combo->m_lstItems;
    m_lstItemData = combo->m_lstItemData;
    m_iSelIndex = combo->m_iSelIndex;
    m_bResizeDropDownList = combo->m_bResizeDropDownList;
    SetEditText(combo->GetEditText());
}

void CMFCRibbonComboBox::OnShowPopupMenu()
{
    m_bPopupShown = TRUE;
}

void CMFCRibbonComboBox::PickItem(int index)
{
    if (!m_bPopupShown)
        return;
    m_bPopupShown = FALSE;
    if (SelectItem(index))
        NotifyCommand();
}

void CMFCRibbonComboBox::OnClick(CPoint)
{
    if (m_bIsDisabled)
        return;
    if (m_bPopupShown) {
        DismissPopup();
        return;
    }
    OnShowPopupMenu();
    // In a bar the list opens as a popup below the element; elsewhere it stays a state.
    if (auto* bar = dynamic_cast<CMFCRibbonBar*>(m_pParentWnd))
        if (!bar->ShowDropDown(*this, new CMFCRibbonComboListMenu(this, bar)))
            DismissPopup();
}

void CMFCRibbonComboBox::OnDrawDropListItem(CDC* dc, int index, CRect rect, BOOL highlighted)
{
    if (highlighted)
        dc->FillSolidRect(&rect, RGB(255, 226, 148));
    const LPCWSTR text = GetItem(index);
    rect.DeflateRect(4, 0);
    DrawRibbonText(dc, text ? text : L"", rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

CSize CMFCRibbonComboBox::GetRegularSize(CDC* dc)
{
    const CSize size = CMFCRibbonEdit::GetRegularSize(dc);
    return CSize(size.cx + kDropButtonWidth, size.cy);
}

void CMFCRibbonComboBox::OnDraw(CDC* dc)
{
    CMFCRibbonEdit::OnDraw(dc);
    const CRect field = GetFieldRect();
    const CRect drop(field.right - 1, field.top, field.right - 1 + kDropButtonWidth, field.bottom);
    dc->FillSolidRect(&drop, m_bIsHighlighted && !m_bIsDisabled ? RGB(255, 231, 162) : kDropFace);
    dc->Draw3dRect(&drop, kFieldBorder, kFieldBorder);
    const COLORREF arrow = m_bIsDisabled ? RGB(160, 160, 160) : RGB(60, 70, 90);
    const int x = drop.CenterPoint().x, y = drop.CenterPoint().y - 1;
    for (int row = 0; row < 3; ++row)
        dc->FillSolidRect(x - 2 + row, y + row, 5 - 2 * row, 1, arrow);
}
