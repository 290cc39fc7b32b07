#include <mfc/mfc_tooltip_ctrl.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMFCToolTipCtrl, CToolTipCtrl)

BEGIN_MESSAGE_MAP(CMFCToolTipCtrl, CToolTipCtrl)
ON_NOTIFY_REFLECT(TTN_SHOW, &CMFCToolTipCtrl::OnShow)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kFill = RGB(255, 255, 255);
constexpr COLORREF kGradient = RGB(228, 229, 240);
constexpr COLORREF kText = RGB(76, 76, 76);
constexpr COLORREF kBorder = RGB(118, 118, 118);

// A font of the tip's family at the given weight, selected for the scope.
class ScopedFont {
public:
    ScopedFont(CDC* dc, int weight) : dc_(dc)
    {
        font_.CreateFont(-12, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"DejaVu Sans");
        previous_ = dc_->SelectObject(&font_);
    }
    ~ScopedFont() { dc_->SelectObject(previous_); }
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

private:
    CDC* dc_;
    CFont font_;
    CFont* previous_ = nullptr;
};

} // namespace

CMFCToolTipCtrl::CMFCToolTipCtrl(CMFCToolTipInfo* params)
{
    SetParams(params);
}

CMFCToolTipCtrl::~CMFCToolTipCtrl() = default;

void CMFCToolTipCtrl::SetParams(CMFCToolTipInfo* params)
{
    m_Params = params ? *params : CMFCToolTipInfo();
}

void CMFCToolTipCtrl::SetDescription(const CString& description)
{
    m_strDescription = description;
}

CSize CMFCToolTipCtrl::OnDrawLabel(CDC* dc, CRect rect, BOOL calcOnly)
{
    CString label;
    GetWindowText(label);
    ScopedFont font(dc, m_Params.m_bBoldLabel ? FW_BOLD : FW_NORMAL);
    CRect text = rect;
    dc->DrawText(label.GetString(), label.GetLength(), &text, DT_CALCRECT | DT_NOPREFIX);
    if (!calcOnly)
        dc->DrawText(label.GetString(), label.GetLength(), &text, DT_NOPREFIX);
    return text.Size();
}

CSize CMFCToolTipCtrl::OnDrawDescription(CDC* dc, CRect rect, BOOL calcOnly)
{
    if (m_strDescription.IsEmpty() || !m_Params.m_bDrawDescription)
        return CSize(0, 0);
    return DrawDescriptionText(dc, rect, calcOnly, m_Params.m_nMaxDescrWidth);
}

CSize CMFCToolTipCtrl::DrawDescriptionText(CDC* dc, CRect rect, BOOL calcOnly, int width)
{
    ScopedFont font(dc, FW_NORMAL);
    CRect text = rect;
    if (width > 0)
        text.right = text.left + width;
    const UINT format = DT_NOPREFIX | DT_WORDBREAK;
    dc->DrawText(m_strDescription.GetString(), m_strDescription.GetLength(), &text, format | DT_CALCRECT);
    if (!calcOnly)
        dc->DrawText(m_strDescription.GetString(), m_strDescription.GetLength(), &text, format);
    return text.Size();
}

BOOL CMFCToolTipCtrl::OnDrawIcon(CDC*, CRect)
{
    return FALSE;
}

void CMFCToolTipCtrl::OnFillBackground(CDC* dc, CRect rect, COLORREF& textColor, COLORREF& borderColor)
{
    const COLORREF top = m_Params.m_clrFill == static_cast<COLORREF>(-1) ? kFill : m_Params.m_clrFill;
    const COLORREF bottom =
        m_Params.m_clrFillGradient == static_cast<COLORREF>(-1) ? kGradient : m_Params.m_clrFillGradient;
    // A vertical gradient in bands of two pixels.
    for (int y = rect.top; y < rect.bottom; y += 2) {
        const int step = rect.Height() > 1 ? (y - rect.top) * 255 / (rect.Height() - 1) : 0;
        const auto mix = [step](BYTE a, BYTE b) { return static_cast<BYTE>(a + (b - a) * step / 255); };
        dc->FillSolidRect(rect.left, y, rect.Width(), std::min<int>(2, rect.bottom - y),
                          RGB(mix(GetRValue(top), GetRValue(bottom)), mix(GetGValue(top), GetGValue(bottom)),
                              mix(GetBValue(top), GetBValue(bottom))));
    }
    textColor = m_Params.m_clrText == static_cast<COLORREF>(-1) ? kText : m_Params.m_clrText;
    borderColor = m_Params.m_clrBorder == static_cast<COLORREF>(-1) ? kBorder : m_Params.m_clrBorder;
}

void CMFCToolTipCtrl::OnDrawBorder(CDC* dc, CRect rect, COLORREF borderColor)
{
    CBrush brush(borderColor);
    dc->FrameRect(&rect, &brush);
}

void CMFCToolTipCtrl::OnDrawSeparator(CDC* dc, int x1, int x2, int y)
{
    dc->FillSolidRect(x1, y, x2 - x1, 1, kBorder);
}

CSize CMFCToolTipCtrl::CalculateSize(CDC* dc)
{
    const CRect area(0, 0, 10000, 10000);
    m_sizeLabel = OnDrawLabel(dc, area, TRUE);
    m_sizeDescription = OnDrawDescription(dc, area, TRUE);
    const CSize icon = m_Params.m_bDrawIcon ? GetIconSize() : CSize(0, 0);
    int width = m_sizeLabel.cx + (icon.cx ? icon.cx + HorizontalMargin() : 0);
    int height = std::max<int>(m_sizeLabel.cy, icon.cy);
    if (m_sizeDescription.cy) {
        width = std::max<int>(width, m_sizeDescription.cx);
        height += m_sizeDescription.cy + 2 * VerticalMargin();
    }
    return CSize(width + 2 * HorizontalMargin(), height + 2 * VerticalMargin());
}

void CMFCToolTipCtrl::OnShow(NMHDR*, LRESULT* result)
{
    CClientDC dc(this);
    const CSize size = CalculateSize(&dc);
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    CPoint at = m_ptLocation;
    if (at.x < 0 && at.y < 0)
        flags |= SWP_NOMOVE;
    SetWindowPos(nullptr, at.x, at.y, size.cx, size.cy, flags);
    *result = TRUE;
}

BOOL CMFCToolTipCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMFCToolTipCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    COLORREF textColor = kText, borderColor = kBorder;
    OnFillBackground(&dc, client, textColor, borderColor);
    OnDrawBorder(&dc, client, borderColor);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(textColor);
    CRect inside = client;
    inside.DeflateRect(HorizontalMargin(), VerticalMargin());
    const CSize icon = m_Params.m_bDrawIcon ? GetIconSize() : CSize(0, 0);
    if (icon.cx && OnDrawIcon(&dc, CRect(inside.left, inside.top, inside.left + icon.cx, inside.top + icon.cy)))
        inside.left += icon.cx + HorizontalMargin();
    const CSize label = OnDrawLabel(&dc, inside, FALSE);
    if (m_strDescription.IsEmpty() || !m_Params.m_bDrawDescription)
        return;
    const int y = inside.top + std::max<int>(label.cy, icon.cy) + VerticalMargin();
    if (m_Params.m_bDrawSeparator)
        OnDrawSeparator(&dc, inside.left, inside.right, y);
    CRect description = inside;
    description.top = y + VerticalMargin();
    OnDrawDescription(&dc, description, FALSE);
}
