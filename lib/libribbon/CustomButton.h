#pragma once

#include <atl/controls.h>
#include <atl/window_impl.h>

#include <win32/button.h>

namespace Gdiplus {
class Image;
}

/// An owner-drawn image button that creates its own window (a superclass of
/// the stock button, which keeps the clicks, the capture and the space key):
/// normal, hover, pressed and disabled images, drawn centred, and a tooltip of
/// its own. The images belong to the caller. User-interface thread only.
class CCustomButton
    : public ATL::CWindowImpl<CCustomButton, WTL::CButtonT<ATL::CWindow>, ATL::CWinTraits<0x56000000, 0>> {
public:
    DECLARE_WND_SUPERCLASS(L"CustomImageButton", WC_BUTTONW)

    /// Without its own background, every move of a drag repaints the button.
    explicit CCustomButton(bool paintsOwnBackground);
    ~CCustomButton() override;
    CCustomButton(const CCustomButton&) = delete;
    CCustomButton& operator=(const CCustomButton&) = delete;

    /// A visible owner-drawn child (WS_CHILD | WS_VISIBLE | BS_OWNERDRAW).
    HWND Create(HWND parent, UINT id, RECT rect);
    /// Every image is drawn in width x height; null images are allowed.
    void SetImages(int width, int height, Gdiplus::Image* normal, Gdiplus::Image* hover, Gdiplus::Image* pressed,
                   Gdiplus::Image* disabled);
    /// The pressed look (the check state of a toggle button).
    void SetPressed(bool pressed);
    bool IsPushed() const { return pushed_ != 0; }
    bool IsHover() const { return hover_ != 0; }
    /// The previous visibility.
    BOOL ShowWindow(int command);
    /// An empty text removes the tooltip's tool.
    void SetToolTipText(const wchar_t* text);
    HWND GetToolTip() const { return tooltip_; }

    /// Draws the state image centred in the client rectangle.
    virtual void DrawImage(HDC dc);
    virtual void SetText(const wchar_t* text);

    BEGIN_MSG_MAP(CCustomButton)
    MESSAGE_HANDLER(WM_CREATE, OnCreate)
    MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
    MESSAGE_HANDLER(WM_PAINT, OnPaint)
    MESSAGE_HANDLER(WM_PRINTCLIENT, OnPaint)
    MESSAGE_HANDLER(WM_UPDATEUISTATE, OnUpdateUiState)
    MESSAGE_HANDLER(WM_SETFOCUS, OnFocus)
    MESSAGE_HANDLER(WM_KILLFOCUS, OnFocus)
    MESSAGE_HANDLER(WM_ENABLE, OnEnable)
    MESSAGE_HANDLER(WM_LBUTTONDOWN, OnLButtonDown)
    MESSAGE_HANDLER(WM_LBUTTONDBLCLK, OnLButtonDoubleClick)
    MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
    MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
    MESSAGE_HANDLER(WM_MOUSELEAVE, OnMouseLeave)
    MESSAGE_HANDLER(WM_KEYDOWN, OnKeyDown)
    MESSAGE_HANDLER(WM_KEYUP, OnKeyUp)
    MESSAGE_HANDLER(WM_CAPTURECHANGED, OnCaptureChanged)
    END_MSG_MAP()

protected:
    int imageWidth_ = 0;
    int imageHeight_ = 0;

private:
    LRESULT OnCreate(UINT, WPARAM, LPARAM, BOOL& handled);
    LRESULT OnEraseBackground(UINT, WPARAM, LPARAM, BOOL& handled);
    LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM, BOOL& handled);
    LRESULT OnUpdateUiState(UINT, WPARAM, LPARAM, BOOL& handled);
    LRESULT OnFocus(UINT message, WPARAM, LPARAM, BOOL& handled);
    LRESULT OnEnable(UINT, WPARAM, LPARAM, BOOL& handled);
    LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnLButtonDoubleClick(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnMouseLeave(UINT, WPARAM, LPARAM, BOOL& handled);
    LRESULT OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnKeyUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnCaptureChanged(UINT, WPARAM, LPARAM, BOOL& handled);
    /// Passes a mouse message on to the tooltip.
    void Relay(UINT message, WPARAM wParam, LPARAM lParam);
    void Repaint(bool erase);
    /// The pushed look changes at once.
    void ShowPushed(int pushed);

    Gdiplus::Image* normal_ = nullptr;
    Gdiplus::Image* hoverImage_ = nullptr;
    Gdiplus::Image* pressed_ = nullptr;
    Gdiplus::Image* disabled_ = nullptr;
    int hover_ = 0;
    int focus_ = 0;
    int pushed_ = 0;
    bool paintsOwnBackground_;
    HWND tooltip_ = nullptr;
};
