#pragma once

#include <libribbon/CustomButton.h>

#include <win32/gdi.h>

#include <memory>
#include <string>

namespace Gdiplus {
class Bitmap;
}

/// A custom button with images from the program's resources (PNG pictures of
/// type RT_RCDATA), a greyed copy of the normal image for the disabled look,
/// and an optional icon and caption drawn over the image. A missing image is
/// empty: it is drawn as nothing and counts as 0 x 0.
class CCustomButtonEx : public CCustomButton {
public:
    /// The resource id 0xFFFF stands for no hover or pressed image.
    static constexpr UINT kNoImage = 0xFFFF;

    CCustomButtonEx(UINT normalId, UINT hoverId, UINT pressedId);
    ~CCustomButtonEx() override;

    /// The normal image's size (0 x 0 without one); the panels lay themselves out with it.
    SIZE GetImageSize() const;
    void SetIcon(const std::shared_ptr<Gdiplus::Bitmap>& icon);
    /// The caption's size in pixels, colour and family (a family the system
    /// lacks falls back to the generic sans-serif one).
    void SetFont(int size, COLORREF colour, const std::wstring& family);
    /// The caption.
    void SetText(const wchar_t* text) override;
    void DrawImage(HDC dc) override;

private:
    std::shared_ptr<Gdiplus::Bitmap> normal_;
    std::shared_ptr<Gdiplus::Bitmap> hover_;
    std::shared_ptr<Gdiplus::Bitmap> pressed_;
    std::shared_ptr<Gdiplus::Bitmap> disabled_;
    std::shared_ptr<Gdiplus::Bitmap> icon_;
    int fontSize_ = 12;
    DWORD textColour_ = 0xFF000000;
    std::wstring fontFamily_ = L"Arial";
};
