#pragma once

#include <atl/window_impl.h>

#include <win32/gdi.h>

#include <memory>
#include <string>

namespace Gdiplus {
class Bitmap;
}

/// Paints an image and a caption of its own over a push button that a dialog
/// already has (it subclasses the window and takes its text over, so that the
/// stock painting draws the frame and focus alone). Every paint goes through
/// a memory DC. User-interface thread only.
class CIconButton : public ATL::CWindowImpl<CIconButton, ATL::CWindow, ATL::CWinTraits<0x56000000, 0>> {
public:
    enum Layout { ImageLeft = 0, ImageRight = 1, ImageAbove = 2, ImageBelow = 3 };

    /// 0 image left of a left-aligned caption, 1 image right of a right-aligned
    /// one, 2 image above and 3 below a centred caption.
    explicit CIconButton(int layout);
    ~CIconButton() override;
    CIconButton(const CIconButton&) = delete;
    CIconButton& operator=(const CIconButton&) = delete;

    /// Without a caption set before, the window's text becomes the caption;
    /// the window's own text is cleared. False when the window cannot be subclassed.
    BOOL SubclassWindow(HWND window);
    void SetText(const wchar_t* text);
    const std::wstring& GetCaption() const { return caption_; }
    void SetImage(const std::shared_ptr<Gdiplus::Bitmap>& image);
    void SetDisabledImage(const std::shared_ptr<Gdiplus::Bitmap>& image);
    void SetHorizontalMargin(int margin);
    void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }

    BEGIN_MSG_MAP(CIconButton)
    MESSAGE_HANDLER(WM_PAINT, OnPaint)
    MESSAGE_HANDLER(WM_ENABLE, OnStateChange)
    MESSAGE_HANDLER(WM_UPDATEUISTATE, OnStateChange)
    END_MSG_MAP()

private:
    LRESULT OnPaint(UINT, WPARAM, LPARAM, BOOL&);
    LRESULT OnStateChange(UINT, WPARAM, LPARAM, BOOL&);
    void Paint(HDC dc, const RECT& client);

    int horizontalMargin_ = 0;
    int verticalMargin_ = 0;
    int spacing_ = 0;
    int layout_;
    bool captionSet_ = false;
    std::wstring caption_;
    HFONT font_ = nullptr;
    std::shared_ptr<Gdiplus::Bitmap> image_;
    std::shared_ptr<Gdiplus::Bitmap> disabledImage_;
    bool multiLine_ = false;
};
