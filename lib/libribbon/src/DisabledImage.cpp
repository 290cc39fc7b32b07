#include <libribbon/DisabledImage.h>

#include <libribbon/ImageColorEffect.h>

#include <gdiplus/gdiplus.h>

std::shared_ptr<Gdiplus::Bitmap> CreateDisabledImage(const std::shared_ptr<Gdiplus::Bitmap>& source)
{
    if (!source || source->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    const INT width = static_cast<INT>(source->GetWidth()), height = static_cast<INT>(source->GetHeight());
    auto copy = std::make_shared<Gdiplus::Bitmap>(width, height, source->GetPixelFormat());
    if (copy->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    {
        Gdiplus::Graphics graphics(copy.get());
        if (graphics.DrawImage(source.get(), 0, 0, width, height) != Gdiplus::Ok)
            return nullptr;
    }
    // The top-left pixel of the greyed copy is transparent, as the buttons
    // have always drawn it; only the copy changes.
    if (width > 0 && height > 0)
        copy->SetPixel(0, 0, Gdiplus::Color(Gdiplus::ARGB{0}));
    CImageColorEffect effect;
    effect.SetColorRange(RGB(136, 136, 136), RGB(255, 255, 255));
    effect.Apply(*copy);
    return copy;
}
