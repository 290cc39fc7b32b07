#include <mfc/ribbon_button.h>

#include <mfc/dc.h>
#include <mfc/gdi_object.h>
#include <mfc/menu_images.h>
#include <mfc/ribbon_bar.h>
#include <mfc/ribbon_category.h>
#include <mfc/visual_manager.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMFCRibbonButton, CMFCRibbonBaseElement)

namespace {
constexpr int kLargeWidthMin = 42;
constexpr int kLargeHeight = 66;
constexpr int kSmallHeight = 22;
constexpr int kArrow = 9;
} // namespace

CMFCRibbonButton::CMFCRibbonButton() = default;

CMFCRibbonButton::CMFCRibbonButton(UINT id, LPCWSTR text, int smallImageIndex, int largeImageIndex,
                                   BOOL alwaysShowDescription)
    : m_nSmallImageIndex(smallImageIndex), m_nLargeImageIndex(largeImageIndex),
      m_bAlwaysShowDescription(alwaysShowDescription)
{
    m_nID = id;
    CMFCRibbonBaseElement::SetText(text);
}

CMFCRibbonButton::CMFCRibbonButton(UINT id, LPCWSTR text, HICON icon, BOOL alwaysShowDescription, HICON smallIcon,
                                   BOOL autoDestroyIcon, BOOL)
    : m_bAlwaysShowDescription(alwaysShowDescription), m_hIcon(icon), m_hIconSmall(smallIcon),
      m_bAutoDestroyIcon(autoDestroyIcon)
{
    // Icons draw blended by their own alpha, so the blending flag changes nothing.
    m_nID = id;
    CMFCRibbonBaseElement::SetText(text);
}

CMFCRibbonButton::~CMFCRibbonButton()
{
    if (!m_bAutoDestroyIcon)
        return;
    if (m_hIcon)
        ::DestroyIcon(m_hIcon);
    if (m_hIconSmall)
        ::DestroyIcon(m_hIconSmall);
}

HICON CMFCRibbonButton::LargeIcon() const
{
    SIZE size{};
    return m_hIcon && win32::GetIconSize(m_hIcon, &size) && size.cx >= kLargeImage ? m_hIcon : nullptr;
}

void CMFCRibbonButton::SetImageIndex(int index, BOOL large)
{
    (large ? m_nLargeImageIndex : m_nSmallImageIndex) = index;
}

CSize CMFCRibbonButton::GetImageSize(BOOL large) const
{
    if (HICON icon = large ? LargeIcon() : SmallIcon()) {
        SIZE size{};
        if (win32::GetIconSize(icon, &size))
            return CSize(size.cx, size.cy);
    }
    if (GetImageIndex(large) < 0)
        return CSize();
    return large ? CSize(kLargeImage, kLargeImage) : CSize(kSmallImage, kSmallImage);
}

void CMFCRibbonButton::AddSubItem(CMFCRibbonBaseElement* item, int index)
{
    if (!item)
        return;
    item->SetParentWnd(m_pParentWnd);
    const auto at = index < 0 || index >= GetSubItemCount() ? m_arSubItems.end() : m_arSubItems.begin() + index;
    m_arSubItems.emplace(at, item);
}

CMFCRibbonBaseElement* CMFCRibbonButton::GetSubItem(int index) const
{
    return index >= 0 && index < GetSubItemCount() ? m_arSubItems[static_cast<size_t>(index)].get() : nullptr;
}

CSize CMFCRibbonButton::GetRegularSize(CDC* dc)
{
    const CSize text = dc ? dc->GetTextExtent(m_strText.GetString(), m_strText.GetLength()) : CSize();
    if (m_bQuickAccessMode)
        return CSize(kSmallHeight + (HasMenu() ? kArrow : 0), kSmallHeight);
    if (m_bIsMenuMode) {
        const BOOL large = GetImageSize(TRUE).cx > 0;
        return CSize(8 + (large ? kLargeImage : kSmallImage) + 8 + text.cx + (HasMenu() ? kArrow + 4 : 0) + 8,
                     large ? kLargeImage + 8 : kSmallHeight + 2);
    }
    if (m_bIsLargeMode)
        return CSize(std::max(kLargeWidthMin, static_cast<int>(text.cx) + 8), kLargeHeight);
    const int image = GetImageSize(FALSE).cx > 0 ? kSmallImage + 4 : 0;
    if (m_bCompactMode && image)
        return CSize(6 + kSmallImage + (HasMenu() ? kArrow + 2 : 0) + 6, kSmallHeight);
    return CSize(6 + image + text.cx + (HasMenu() ? kArrow + 2 : 0) + 6, kSmallHeight);
}

CMFCToolBarImages* CMFCRibbonButton::GetImageList(BOOL large) const
{
    const CMFCRibbonBaseElement* source = m_pOriginal ? m_pOriginal : this;
    CMFCRibbonPanel* panel = source->GetParentPanel();
    CMFCRibbonCategory* category = panel ? panel->GetParentCategory() : nullptr;
    if (!category)
        return nullptr;
    return large ? &category->GetLargeImages() : &category->GetSmallImages();
}

void CMFCRibbonButton::DrawImage(CDC* dc, const CRect& rect, BOOL large)
{
    if (HICON icon = large ? LargeIcon() : SmallIcon()) {
        ::DrawIconEx(dc->m_hDC, rect.left, rect.top, icon, rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
        return;
    }
    if (CMFCToolBarImages* images = GetImageList(large))
        images->Draw(dc, rect.left, rect.top, GetImageIndex(large), m_bIsDisabled);
}

BOOL CMFCRibbonButton::IsMenuAreaHit(CPoint point) const
{
    if (!HasMenu() || !m_rect.PtInRect(point))
        return FALSE;
    if (m_bIsLargeMode && !m_bIsMenuMode && !m_bQuickAccessMode)
        return point.y >= m_rect.top + 3 + kLargeImage + 2;
    return point.x >= m_rect.right - kArrow - (m_bQuickAccessMode ? 0 : 6);
}

void CMFCRibbonButton::OnClick(CPoint point)
{
    if (HasMenu() && (!m_bIsDefaultCommand || IsMenuAreaHit(point))) {
        if (auto* bar = dynamic_cast<CMFCRibbonBar*>(m_pParentWnd))
            bar->ShowElementMenu(this);
        return;
    }
    CMFCRibbonBaseElement::OnClick(point);
}

void CMFCRibbonButton::CopyFrom(const CMFCRibbonBaseElement& source)
{
    CMFCRibbonBaseElement::CopyFrom(source);
    if (const auto* button = dynamic_cast<const CMFCRibbonButton*>(&source)) {
        m_nSmallImageIndex = button->m_nSmallImageIndex;
        m_nLargeImageIndex = button->m_nLargeImageIndex;
        m_bAlwaysShowDescription = button->m_bAlwaysShowDescription;
        m_bIsDefaultCommand = button->m_bIsDefaultCommand;
        // A copy draws the original's icons and leaves them to it.
        m_hIcon = button->m_hIcon;
        m_hIconSmall = button->m_hIconSmall;
        m_bAutoDestroyIcon = FALSE;
    }
}

void CMFCRibbonButton::DrawArrow(CDC* dc, int x, int y) const
{
    CMFCMenuImages::Draw(dc, CMFCMenuImages::IdArrowDown, CRect(x - 4, y - 2, x + 5, y + 5),
                         m_bIsDisabled ? CMFCMenuImages::ImageGray : CMFCMenuImages::ImageBlack);
}

void CMFCRibbonButton::OnDraw(CDC* dc)
{
    const COLORREF textColour = CMFCVisualManager::GetInstance()->OnFillRibbonButton(dc, this);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(textColour);
    CRect text = m_rect;
    if (m_bQuickAccessMode) {
        const int top = m_rect.top + (m_rect.Height() - kSmallImage) / 2;
        DrawImage(dc, CRect(m_rect.left + 3, top, m_rect.left + 3 + kSmallImage, top + kSmallImage), FALSE);
        if (HasMenu())
            DrawArrow(dc, m_rect.right - kArrow / 2 - 1, m_rect.CenterPoint().y - 1);
        return;
    }
    if (m_bIsMenuMode) {
        const BOOL large = GetImageSize(TRUE).cx > 0;
        const int size = large ? kLargeImage : kSmallImage;
        const int top = m_rect.top + (m_rect.Height() - size) / 2;
        DrawImage(dc, CRect(m_rect.left + 8, top, m_rect.left + 8 + size, top + size), large);
        text.left += 8 + size + 8;
        dc->DrawText(m_strText.GetString(), m_strText.GetLength(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (HasMenu())
            DrawArrow(dc, m_rect.right - 6 - kArrow / 2, m_rect.CenterPoint().y - 1);
        return;
    }
    if (m_bIsLargeMode) {
        const CSize image = GetImageSize(TRUE);
        if (image.cx > 0) {
            const int left = m_rect.left + (m_rect.Width() - image.cx) / 2;
            DrawImage(dc, CRect(left, m_rect.top + 3, left + image.cx, m_rect.top + 3 + image.cy), TRUE);
        }
        text.top = m_rect.top + 3 + kLargeImage + 2;
        text.bottom = text.top + 16;
        dc->DrawText(m_strText.GetString(), m_strText.GetLength(), &text, DT_CENTER | DT_TOP | DT_SINGLELINE);
        if (HasMenu()) {
            DrawArrow(dc, m_rect.CenterPoint().x, text.bottom + 4);
        }
        return;
    }
    text.left += 6;
    if (GetImageSize(FALSE).cx > 0) {
        const int top = m_rect.top + (m_rect.Height() - kSmallImage) / 2;
        DrawImage(dc, CRect(text.left, top, text.left + kSmallImage, top + kSmallImage), FALSE);
        text.left += kSmallImage + 4;
    }
    if (!m_bCompactMode || GetImageSize(FALSE).cx == 0)
        dc->DrawText(m_strText.GetString(), m_strText.GetLength(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (HasMenu()) {
        DrawArrow(dc, m_rect.right - 6 - kArrow / 2, m_rect.CenterPoint().y - 1);
    }
}
