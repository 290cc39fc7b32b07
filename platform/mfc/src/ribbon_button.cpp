#include <mfc/ribbon_button.h>

#include <mfc/dc.h>
#include <mfc/gdi_object.h>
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
    m_strText = text;
}

CMFCRibbonButton::~CMFCRibbonButton() = default;

void CMFCRibbonButton::SetImageIndex(int index, BOOL large)
{
    (large ? m_nLargeImageIndex : m_nSmallImageIndex) = index;
}

CSize CMFCRibbonButton::GetImageSize(BOOL large) const
{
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
    if (m_bIsLargeMode)
        return CSize(std::max(kLargeWidthMin, static_cast<int>(text.cx) + 8), kLargeHeight);
    const int image = GetImageSize(FALSE).cx > 0 ? kSmallImage + 4 : 0;
    return CSize(6 + image + text.cx + (HasMenu() ? kArrow + 2 : 0) + 6, kSmallHeight);
}

void CMFCRibbonButton::DrawImage(CDC* dc, const CRect& rect, BOOL large)
{
    // A picture of its own per image index, until the bar's strips are given.
    static constexpr COLORREF kColours[] = {RGB(64, 128, 200), RGB(200, 64, 64), RGB(64, 160, 90), RGB(220, 150, 40),
                                            RGB(130, 90, 190)};
    const int index = GetImageIndex(large);
    const COLORREF colour = kColours[static_cast<size_t>(index) % (sizeof kColours / sizeof kColours[0])];
    CRect body = rect;
    body.DeflateRect(1, 1);
    dc->FillSolidRect(&body, m_bIsDisabled ? RGB(180, 180, 180) : colour);
    dc->Draw3dRect(&body, RGB(255, 255, 255), RGB(40, 40, 60));
}

void CMFCRibbonButton::OnDraw(CDC* dc)
{
    const COLORREF textColour = CMFCVisualManager::GetInstance()->OnFillRibbonButton(dc, this);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(textColour);
    CRect text = m_rect;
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
            const int x = m_rect.CenterPoint().x, y = text.bottom + 4;
            for (int row = 0; row < 3; ++row)
                dc->FillSolidRect(x - 3 + row, y + row, 7 - 2 * row, 1, textColour);
        }
        return;
    }
    text.left += 6;
    if (GetImageSize(FALSE).cx > 0) {
        const int top = m_rect.top + (m_rect.Height() - kSmallImage) / 2;
        DrawImage(dc, CRect(text.left, top, text.left + kSmallImage, top + kSmallImage), FALSE);
        text.left += kSmallImage + 4;
    }
    dc->DrawText(m_strText.GetString(), m_strText.GetLength(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (HasMenu()) {
        const int x = m_rect.right - 6 - kArrow / 2, y = m_rect.CenterPoint().y - 1;
        for (int row = 0; row < 3; ++row)
            dc->FillSolidRect(x - 3 + row, y + row, 7 - 2 * row, 1, textColour);
    }
}
