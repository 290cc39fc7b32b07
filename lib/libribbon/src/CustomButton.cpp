#include <libribbon/CustomButton.h>

#include <gdiplus/gdiplus.h>

#include <win32/input.h>
#include <win32/tooltip.h>

CCustomButton::CCustomButton(bool paintsOwnBackground) : paintsOwnBackground_(paintsOwnBackground) {}

CCustomButton::~CCustomButton()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
}

HWND CCustomButton::Create(HWND parent, UINT id, RECT rect)
{
    return CWindowImpl::Create(parent, rect, nullptr, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, id);
}

void CCustomButton::SetImages(int width, int height, Gdiplus::Image* normal, Gdiplus::Image* hover,
                              Gdiplus::Image* pressed, Gdiplus::Image* disabled)
{
    imageWidth_ = width;
    imageHeight_ = height;
    normal_ = normal;
    hoverImage_ = hover;
    pressed_ = pressed;
    disabled_ = disabled;
    Repaint(false);
}

void CCustomButton::SetPressed(bool pressed)
{
    pushed_ = pressed ? 1 : 0;
    Repaint(false);
}

BOOL CCustomButton::ShowWindow(int command)
{
    const BOOL was = CWindowImpl::ShowWindow(command);
    Repaint(true);
    if (m_hWnd)
        UpdateWindow();
    return was;
}

void CCustomButton::SetToolTipText(const wchar_t* text)
{
    if (!tooltip_)
        return;
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = m_hWnd;
    tool.uId = reinterpret_cast<UINT_PTR>(m_hWnd);
    ::SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (!text || !*text)
        return;
    tool.lpszText = const_cast<wchar_t*>(text);
    GetClientRect(&tool.rect);
    ::SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void CCustomButton::SetText(const wchar_t* text)
{
    SetWindowText(text);
}

void CCustomButton::DrawImage(HDC dc)
{
    if (!normal_ && !hoverImage_ && !pressed_)
        return;
    RECT client{};
    GetClientRect(&client);
    int x = (client.right - client.left - imageWidth_) / 2;
    int y = (client.bottom - client.top - imageHeight_) / 2;
    Gdiplus::Image* image = normal_;
    if (!IsWindowEnabled() && disabled_) {
        image = disabled_;
    } else if (pushed_) {
        if (pressed_) {
            image = pressed_;
        } else {
            // Without a pressed image the normal one moves down and right.
            ++x;
            ++y;
        }
    } else if (hover_ && hoverImage_) {
        image = hoverImage_;
    }
    if (!image)
        return;
    Gdiplus::Graphics graphics(dc);
    graphics.DrawImage(image, x, y, imageWidth_, imageHeight_);
}

void CCustomButton::Repaint(bool erase)
{
    if (m_hWnd)
        InvalidateRect(nullptr, erase);
}

void CCustomButton::ShowPushed(int pushed)
{
    pushed_ = pushed;
    Repaint(false);
    UpdateWindow();
}

void CCustomButton::Relay(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!tooltip_)
        return;
    MSG relayed{m_hWnd, message, wParam, lParam, 0, {}};
    ::SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

LRESULT CCustomButton::OnCreate(UINT, WPARAM, LPARAM, BOOL&)
{
    tooltip_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, m_hWnd,
                                 nullptr, nullptr, nullptr);
    if (tooltip_)
        ::SendMessageW(tooltip_, TTM_ACTIVATE, TRUE, 0);
    return 0;
}

LRESULT CCustomButton::OnEraseBackground(UINT, WPARAM, LPARAM, BOOL&)
{
    return 0;
}

LRESULT CCustomButton::OnPaint(UINT message, WPARAM wParam, LPARAM, BOOL&)
{
    if (wParam) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        DefWindowProc(message, wParam, 0);
        DrawImage(dc);
        return 0;
    }
    PAINTSTRUCT paint{};
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    if (dc) {
        DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        DrawImage(dc);
    }
    ::EndPaint(m_hWnd, &paint);
    return 0;
}

LRESULT CCustomButton::OnUpdateUiState(UINT, WPARAM, LPARAM, BOOL&)
{
    Repaint(false);
    return 0;
}

LRESULT CCustomButton::OnFocus(UINT message, WPARAM, LPARAM, BOOL&)
{
    focus_ = message == WM_SETFOCUS ? 1 : 0;
    Repaint(true);
    UpdateWindow();
    return 0;
}

LRESULT CCustomButton::OnEnable(UINT, WPARAM, LPARAM, BOOL&)
{
    Repaint(true);
    UpdateWindow();
    return 0;
}

LRESULT CCustomButton::OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL&)
{
    const LRESULT result = DefWindowProc(message, wParam, lParam);
    if (::GetCapture() == m_hWnd)
        ShowPushed(1);
    Relay(message, wParam, lParam);
    return result;
}

LRESULT CCustomButton::OnLButtonDoubleClick(UINT message, WPARAM wParam, LPARAM lParam, BOOL&)
{
    const LRESULT result = DefWindowProc(message, wParam, lParam);
    if (::GetCapture() != m_hWnd)
        ::SetCapture(m_hWnd);
    if (!pushed_)
        ShowPushed(1);
    return result;
}

LRESULT CCustomButton::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL&)
{
    const LRESULT result = DefWindowProc(message, wParam, lParam);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (tooltip_) {
        ::SendMessageW(tooltip_, TTM_ACTIVATE, FALSE, 0);
        ::SendMessageW(tooltip_, TTM_ACTIVATE, TRUE, 0);
    }
    return result;
}

LRESULT CCustomButton::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL&)
{
    if (::GetCapture() == m_hWnd) {
        POINT cursor{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(&cursor);
        RECT window{};
        GetWindowRect(&window);
        const int inside = ::PtInRect(&window, cursor) ? 1 : 0;
        if (inside != pushed_) {
            pushed_ = inside;
            hover_ = 0;
            Repaint(true);
            UpdateWindow();
        } else if (!paintsOwnBackground_) {
            Repaint(true);
        }
    } else if (!hover_) {
        hover_ = 1;
        Repaint(true);
        UpdateWindow();
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
    }
    Relay(message, wParam, lParam);
    return 0;
}

LRESULT CCustomButton::OnMouseLeave(UINT, WPARAM, LPARAM, BOOL&)
{
    hover_ = 0;
    Repaint(true);
    UpdateWindow();
    return 0;
}

LRESULT CCustomButton::OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
{
    if (wParam != VK_SPACE) {
        handled = FALSE;
        return 0;
    }
    const LRESULT result = DefWindowProc(message, wParam, lParam);
    if (!pushed_)
        ShowPushed(1);
    return result;
}

LRESULT CCustomButton::OnKeyUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
{
    if (wParam != VK_SPACE) {
        handled = FALSE;
        return 0;
    }
    const LRESULT result = DefWindowProc(message, wParam, lParam);
    if (pushed_)
        ShowPushed(0);
    return result;
}

LRESULT CCustomButton::OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam, BOOL&)
{
    const LRESULT result = DefWindowProc(message, wParam, lParam);
    if (pushed_)
        ShowPushed(0);
    return result;
}
