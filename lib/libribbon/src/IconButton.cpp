#include <libribbon/IconButton.h>

#include <gdiplus/gdiplus.h>

#include <win32/monitor.h>

#include <algorithm>
#include <vector>

CIconButton::CIconButton(int layout) : layout_(layout)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        font_ = ::CreateFontIndirectW(&metrics.lfMessageFont);
}

CIconButton::~CIconButton()
{
    if (font_)
        ::DeleteObject(font_);
}

BOOL CIconButton::SubclassWindow(HWND window)
{
    if (!CWindowImpl::SubclassWindow(window))
        return FALSE;
    if (!captionSet_) {
        std::vector<wchar_t> text(static_cast<size_t>(GetWindowTextLength()) + 1);
        GetWindowText(text.data(), static_cast<int>(text.size()));
        caption_ = text.data();
        captionSet_ = true;
    }
    SetWindowText(L"");
    return TRUE;
}

void CIconButton::SetText(const wchar_t* text)
{
    caption_ = text ? text : L"";
    captionSet_ = true;
    if (m_hWnd)
        Invalidate(TRUE);
}

void CIconButton::SetImage(const std::shared_ptr<Gdiplus::Bitmap>& image)
{
    image_ = image;
    if (m_hWnd)
        Invalidate(TRUE);
}

void CIconButton::SetDisabledImage(const std::shared_ptr<Gdiplus::Bitmap>& image)
{
    disabledImage_ = image;
    if (m_hWnd)
        Invalidate(TRUE);
}

void CIconButton::SetHorizontalMargin(int margin)
{
    horizontalMargin_ = margin;
    if (m_hWnd)
        Invalidate(TRUE);
}

LRESULT CIconButton::OnStateChange(UINT, WPARAM, LPARAM, BOOL&)
{
    Invalidate(TRUE);
    return 0;
}

LRESULT CIconButton::OnPaint(UINT, WPARAM, LPARAM, BOOL&)
{
    PAINTSTRUCT paint{};
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    RECT client{};
    GetClientRect(&client);
    const int width = client.right - client.left, height = client.bottom - client.top;
    if (dc && width > 0 && height > 0) {
        HDC memory = ::CreateCompatibleDC(dc);
        HBITMAP bitmap = ::CreateCompatibleBitmap(dc, width, height);
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        Paint(memory, client);
        ::BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(memory);
    }
    ::EndPaint(m_hWnd, &paint);
    return 0;
}

void CIconButton::Paint(HDC dc, const RECT& client)
{
    // Background, frame and focus as the stock button draws them.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    RECT area{client.left + horizontalMargin_, client.top + verticalMargin_, client.right - horizontalMargin_,
              client.bottom - verticalMargin_};
    const bool enabled = IsWindowEnabled() != FALSE;
    Gdiplus::Bitmap* image = enabled ? image_.get() : disabledImage_.get();
    const int imageWidth = image ? static_cast<int>(image->GetWidth()) : 0;
    const int imageHeight = image ? static_cast<int>(image->GetHeight()) : 0;
    const bool sideBySide = layout_ == ImageLeft || layout_ == ImageRight;
    int contentWidth = imageWidth, contentHeight = imageHeight;
    UINT format = multiLine_ ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
    if (layout_ == ImageRight)
        format |= DT_RIGHT;
    else if (!sideBySide)
        format |= DT_CENTER;
    HGDIOBJ oldFont = font_ ? ::SelectObject(dc, font_) : nullptr;
    SIZE text{};
    if (!caption_.empty()) {
        (sideBySide ? contentWidth : contentHeight) += spacing_;
        RECT measure{0, 0, area.right - area.left, area.bottom - area.top};
        if (sideBySide)
            measure.right -= imageWidth;
        else
            measure.bottom -= imageHeight;
        ::DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &measure, format | DT_CALCRECT);
        text = SIZE{measure.right - measure.left, measure.bottom - measure.top};
        if (sideBySide) {
            contentWidth += text.cx;
            contentHeight = std::max<int>(contentHeight, text.cy);
        } else {
            contentHeight += text.cy;
            contentWidth = std::max<int>(contentWidth, text.cx);
        }
    }
    const int left = area.left + std::max(0, (area.right - area.left - contentWidth) / 2);
    const int top = area.top + std::max(0, (area.bottom - area.top - contentHeight) / 2);
    const RECT block{left, top, left + contentWidth, top + contentHeight};
    RECT caption = block;
    if (image) {
        int x = block.left + (contentWidth - imageWidth) / 2, y = block.top + (contentHeight - imageHeight) / 2;
        switch (layout_) {
        case ImageLeft:
            x = block.left;
            caption.left = x + imageWidth + spacing_;
            break;
        case ImageRight:
            x = block.right - imageWidth;
            caption.right = x - spacing_;
            break;
        case ImageAbove:
            y = block.top;
            caption.top = y + imageHeight + spacing_;
            break;
        default:
            y = block.bottom - imageHeight;
            caption.bottom = y - spacing_;
            break;
        }
        Gdiplus::Graphics graphics(dc);
        graphics.DrawImage(image, x, y, imageWidth, imageHeight);
    }
    if (!caption_.empty()) {
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, ::GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        ::DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &caption, format);
    }
    if (oldFont)
        ::SelectObject(dc, oldFont);
}
