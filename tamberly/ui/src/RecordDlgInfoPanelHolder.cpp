/*
 * Paints a panel with a double border and three lines of text for the slide, a message and the
 * time. Set stores a text and asks for a repaint; OnPaint composes the whole panel in buffer_ and
 * copies it to the screen at the end.
 */
#include <tamberly_ui/RecordDlgInfoPanelHolder.h>

#include <mfc/dc.h>

#include <win32/gdi.h>
#include <win32/window.h>

namespace libtamberly {

namespace {

constexpr int kMargin = 10;
constexpr COLORREF kBackground = RGB(255, 253, 228);
constexpr COLORREF kFrame = RGB(112, 112, 112);
constexpr COLORREF kInnerLine = RGB(208, 205, 174);

} // namespace

void CRecordDlgInfoPanelHolder::Set(std::wstring& field, const std::wstring& text)
{
    // The text is kept even when there is no window yet, and then appears with the first paint.
    field = text;
    if (m_hWnd)
        Invalidate(FALSE);
}

LRESULT CRecordDlgInfoPanelHolder::OnPaint(UINT, WPARAM, LPARAM, BOOL&)
{
    PAINTSTRUCT paint;
    HDC screen = ::BeginPaint(m_hWnd, &paint);
    RECT client;
    GetClientRect(&client);
    CDC target;
    target.Attach(screen);
    CDC* dc = buffer_.GetMemoryDC(&target, client);

    // Each fill is one pixel smaller on every side than the one before, so what remains visible of
    // the first two forms the border lines.
    dc->FillSolidRect(&client, kFrame);
    RECT inner{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    dc->FillSolidRect(&inner, kInnerLine);
    RECT fill{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - 1};
    dc->FillSolidRect(&fill, kBackground);

    // The font is made at the first paint and kept for the later ones.
    if (!font_.GetSafeHandle())
        font_.Attach(::CreateFontW(13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Tahoma"));
    CFont* previousFont = dc->SelectObject(&font_);
    const int previousMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF previousColour = dc->SetTextColor(RGB(0, 0, 0));
    // The slide line at the top, the time line at the bottom, the message between them.
    RECT text{client.left + kMargin, client.top + kMargin / 2, client.right - kMargin, client.bottom - kMargin / 2};
    // The three texts share one rectangle and differ only in their vertical flag, which works only
    // together with DT_SINGLELINE. DT_NOPREFIX keeps an ampersand in a text from becoming an
    // underline.
    const UINT format = DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
    ::DrawTextW(*dc, slide_.c_str(), -1, &text, format | DT_TOP);
    ::DrawTextW(*dc, message_.c_str(), -1, &text, format | DT_VCENTER);
    ::DrawTextW(*dc, time_.c_str(), -1, &text, format | DT_BOTTOM);
    dc->SetTextColor(previousColour);
    dc->SetBkMode(previousMode);
    dc->SelectObject(previousFont);

    buffer_.Flush();
    // The DC belongs to BeginPaint, and the destructor of CDC would delete a handle still
    // attached. Flush has to come before this, as it draws to the attached DC.
    target.Detach();
    ::EndPaint(m_hWnd, &paint);
    return 0;
}

} // namespace libtamberly
