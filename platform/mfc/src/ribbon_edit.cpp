/*
 * Implements a ribbon element with a label and an edit field, backed by a native edit window.
 * GetRegularSize measures the label and stores its width, which GetFieldRect needs to place the
 * field. SetRect then creates the window on first use, once the parent has a handle, and moves,
 * shows or hides it afterwards. Until that window exists, m_strEdit holds the text and OnDraw
 * paints it.
 */
#include <mfc/ribbon_edit.h>

#include <mfc/dc.h>
#include <mfc/ribbon_panel.h>
#include <mfc/visual_manager.h>
#include <mfc/wnd.h>

#include <win32/edit.h>

#include <vector>

IMPLEMENT_DYNCREATE(CMFCRibbonEdit, CMFCRibbonButton)

namespace {
constexpr int kRowHeight = 22;
constexpr int kFieldHeight = 20;
constexpr COLORREF kFieldBorder = RGB(171, 193, 222);
} // namespace

CMFCRibbonEdit::CMFCRibbonEdit() = default;

// A negative width selects kDefaultWidth; zero is kept as given.
CMFCRibbonEdit::CMFCRibbonEdit(UINT id, int width, LPCWSTR label, int imageIndex)
    : CMFCRibbonButton(id, label ? label : L"", imageIndex, -1), m_nWidth(width < 0 ? kDefaultWidth : width)
{
}

CMFCRibbonEdit::~CMFCRibbonEdit()
{
    if (m_hWndEdit)
        ::DestroyWindow(m_hWndEdit);
}

CString CMFCRibbonEdit::GetEditText() const
{
    // Once the window exists it holds the current text, since typing there does not update
    // m_strEdit.
    if (!m_hWndEdit)
        return m_strEdit;
    // The extra element holds the terminating null, so an empty field still gives a valid buffer
    // of one character.
    std::vector<wchar_t> text(static_cast<size_t>(::GetWindowTextLengthW(m_hWndEdit)) + 1);
    ::GetWindowTextW(m_hWndEdit, text.data(), static_cast<int>(text.size()));
    return CString(text.data());
}

void CMFCRibbonEdit::SetEditText(CString text)
{
    m_strEdit = text;
    if (m_hWndEdit)
        ::SetWindowTextW(m_hWndEdit, m_strEdit);
    Redraw();
}

void CMFCRibbonEdit::OnEnable(BOOL enable)
{
    if (m_hWndEdit)
        ::EnableWindow(m_hWndEdit, enable);
}

int CMFCRibbonEdit::GetLabelWidth(CDC* dc) const
{
    // A label of 40 pixels without an image gives 40 + 6 + 4 = 50. With neither image nor text the
    // result is 0, and the field starts at the left edge.
    int width = GetImageSize(FALSE).cx > 0 ? kSmallImage + 4 : 0;
    if (m_strText.GetLength() > 0 && dc)
        width += dc->GetTextExtent(m_strText.GetString(), m_strText.GetLength()).cx + 6;
    return width > 0 ? width + 4 : 0;
}

CSize CMFCRibbonEdit::GetRegularSize(CDC* dc)
{
    m_nLabelWidth = GetLabelWidth(dc);
    return CSize(m_nLabelWidth + m_nWidth + 4, kRowHeight);
}

CRect CMFCRibbonEdit::GetFieldRect() const
{
    const int top = m_rect.top + (m_rect.Height() - kFieldHeight) / 2;
    return CRect(m_rect.left + m_nLabelWidth, top, m_rect.left + m_nLabelWidth + m_nWidth, top + kFieldHeight);
}

void CMFCRibbonEdit::SetRect(const CRect& rect)
{
    CMFCRibbonButton::SetRect(rect);
    if (!m_bHasEditBox || !m_pParentWnd || !m_pParentWnd->GetSafeHwnd())
        return;
    CRect field = GetFieldRect();
    // One pixel less on each side keeps the window inside the border that OnDraw paints around the
    // field.
    field.DeflateRect(1, 1);
    if (!m_hWndEdit) {
        m_hWndEdit =
            ::CreateWindowExW(0, WC_EDITW, m_strEdit, WS_CHILD | ES_AUTOHSCROLL, field.left, field.top, field.Width(),
                              field.Height(), m_pParentWnd->GetSafeHwnd(), nullptr, nullptr, nullptr);
        // OnEnable does nothing while there is no window, so a disabled state set earlier has to
        // be applied here.
        if (m_hWndEdit)
            ::EnableWindow(m_hWndEdit, !m_bIsDisabled);
    } else {
        ::MoveWindow(m_hWndEdit, field.left, field.top, field.Width(), field.Height(), TRUE);
    }
    // The window is created without WS_VISIBLE and appears here. An empty rectangle, as a
    // collapsed panel assigns, hides it; SW_SHOWNA shows it without activating it.
    if (m_hWndEdit)
        ::ShowWindow(m_hWndEdit, rect.IsRectEmpty() ? SW_HIDE : SW_SHOWNA);
}

void CMFCRibbonEdit::OnDraw(CDC* dc)
{
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(CMFCVisualManager::GetInstance()->GetRibbonPanelTextColor(m_pParentPanel));
    int left = m_rect.left + 4;
    if (GetImageSize(FALSE).cx > 0) {
        const int top = m_rect.top + (m_rect.Height() - kSmallImage) / 2;
        DrawImage(dc, CRect(left, top, left + kSmallImage, top + kSmallImage), FALSE);
        left += kSmallImage + 4;
    }
    CRect label(left, m_rect.top, m_rect.left + m_nLabelWidth, m_rect.bottom);
    DrawRibbonText(dc, m_strText, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const CRect field = GetFieldRect();
    dc->FillSolidRect(&field, m_bIsDisabled ? RGB(234, 238, 244) : RGB(255, 255, 255));
    dc->Draw3dRect(&field, kFieldBorder, kFieldBorder);
    if (m_hWndEdit)
        return;
    // Without an edit window the element shows the text itself.
    CRect inner = field;
    inner.DeflateRect(4, 1);
    DrawRibbonText(dc, GetEditText(), inner, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void CMFCRibbonEdit::OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL disableIfNoHandler)
{
    CMFCRibbonButton::OnUpdateCmdUI(cmdUI, target, disableIfNoHandler);
    // The base call may have changed m_bIsDisabled; the native window has to be told separately.
    OnEnable(!m_bIsDisabled);
}
