#include <libribbon/CustomButtonEx.h>

#include <libribbon/ImageColorEffect.h>

#include <dvkutils/gdiplus.h>

#include <gdiplus/gdiplus.h>

#include <algorithm>
#include <cwchar>
#include <vector>

namespace {

/// The image resource, or empty when it is missing or no picture.
std::shared_ptr<Gdiplus::Bitmap> LoadImage(UINT id)
{
    if (id == CCustomButtonEx::kNoImage)
        return nullptr;
    return std::shared_ptr<Gdiplus::Bitmap>(dvkutils::load_image_from_resource(id, nullptr, RT_RCDATA));
}

} // namespace

CCustomButtonEx::CCustomButtonEx(UINT normalId, UINT hoverId, UINT pressedId)
    : CCustomButton(true), normal_(LoadImage(normalId)), hover_(LoadImage(hoverId)), pressed_(LoadImage(pressedId))
{
    // The disabled image is a second load of the normal one, greyed.
    disabled_ = normal_ ? LoadImage(normalId) : nullptr;
    if (disabled_) {
        CImageColorEffect effect;
        effect.SetColorRange(RGB(136, 136, 136), RGB(255, 255, 255));
        effect.Apply(*disabled_);
    }
    const SIZE size = GetImageSize();
    SetImages(size.cx, size.cy, normal_.get(), hover_.get(), pressed_.get(), disabled_.get());
}

CCustomButtonEx::~CCustomButtonEx() = default;

SIZE CCustomButtonEx::GetImageSize() const
{
    if (!normal_)
        return SIZE{0, 0};
    return SIZE{static_cast<LONG>(normal_->GetWidth()), static_cast<LONG>(normal_->GetHeight())};
}

void CCustomButtonEx::SetIcon(const std::shared_ptr<Gdiplus::Bitmap>& icon)
{
    icon_ = icon;
    if (m_hWnd)
        InvalidateRect(nullptr, FALSE);
}

void CCustomButtonEx::SetFont(int size, COLORREF colour, const std::wstring& family)
{
    fontSize_ = size;
    fontFamily_ = family;
    textColour_ = 0xFF000000u | (static_cast<DWORD>(GetRValue(colour)) << 16) |
                  (static_cast<DWORD>(GetGValue(colour)) << 8) | GetBValue(colour);
}

void CCustomButtonEx::SetText(const wchar_t* text)
{
    if (!m_hWnd)
        return;
    SetWindowText(text);
    InvalidateRect(nullptr, FALSE);
}

void CCustomButtonEx::DrawImage(HDC dc)
{
    RECT client{};
    GetClientRect(&client);
    const int width = client.right - client.left, height = client.bottom - client.top;
    if (width <= 0 || height <= 0)
        return;
    // Drawn off screen over what the target holds, so the parent's background shows through.
    HDC memory = ::CreateCompatibleDC(dc);
    HBITMAP bitmap = ::CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    CCustomButton::DrawImage(memory);

    std::vector<wchar_t> caption(static_cast<size_t>(GetWindowTextLength()) + 1);
    GetWindowText(caption.data(), static_cast<int>(caption.size()));
    const int length = static_cast<int>(std::wcslen(caption.data()));
    {
        Gdiplus::Graphics graphics(memory);
        Gdiplus::FontFamily family(fontFamily_.c_str());
        const Gdiplus::FontFamily* used = family.IsAvailable() ? &family : Gdiplus::FontFamily::GenericSansSerif();
        Gdiplus::Font font(used, static_cast<Gdiplus::REAL>(fontSize_), Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        Gdiplus::RectF measured;
        if (length > 0) {
            graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
            graphics.MeasureString(caption.data(), length, &font, Gdiplus::PointF(0, 0), &measured);
        }
        const int textWidth = static_cast<int>(measured.Width), textHeight = static_cast<int>(measured.Height);
        const int iconWidth = icon_ ? static_cast<int>(icon_->GetWidth()) : 0;
        const int iconHeight = icon_ ? static_cast<int>(icon_->GetHeight()) : 0;
        int gap = 0;
        if (icon_ && length > 0) {
            SIZE space{};
            ::GetTextExtentPoint32W(memory, L" ", 1, &space);
            gap = space.cx;
        }
        const int block = std::min(iconWidth + textWidth + gap, width);
        const int left = (width - block) / 2;
        if (icon_)
            graphics.DrawImage(icon_.get(), left, (height - iconHeight) / 2, iconWidth, iconHeight);
        if (length > 0) {
            Gdiplus::SolidBrush brush{Gdiplus::Color(textColour_)};
            graphics.DrawString(caption.data(), length, &font,
                                Gdiplus::PointF(static_cast<Gdiplus::REAL>(left + iconWidth + gap),
                                                static_cast<Gdiplus::REAL>((height - textHeight) * 0.5)),
                                &brush);
        }
    }
    ::BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
}
