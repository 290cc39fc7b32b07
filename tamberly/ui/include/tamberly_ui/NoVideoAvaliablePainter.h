#pragma once

#include <libtamberly/TransparentBitmap.h>

#include <mfc/gdi_object.h>
#include <mfc/geometry.h>

#include <memory>
#include <string>

class CDC;
namespace Gdiplus {
class Bitmap;
}

namespace libtamberly {

/// The "not available" picture of a video window: a crossed camera and a
/// text, centred as one group on a dark panel.
class CNoVideoAvaliablePainter {
public:
    explicit CNoVideoAvaliablePainter(const std::wstring& text);
    virtual ~CNoVideoAvaliablePainter();

    void Paint(CDC& dc, const CRect& rect);
    bool HasImage() const { return image_ != nullptr; }

private:
    CFont font_;
    std::wstring text_;
    std::shared_ptr<Gdiplus::Bitmap> image_;
    CTransparentBitmap panel_;
};

} // namespace libtamberly
