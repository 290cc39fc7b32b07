#pragma once

// Device contexts of a window: CPaintDC wraps BeginPaint/EndPaint (use it in
// WM_PAINT handlers only), CClientDC wraps GetDC/ReleaseDC.

#include <mfc/dc.h>

#include <win32/window.h>

class CWnd;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd;
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};
