#pragma once

#include <tamberly_ui/PresentationPreviewCtrl.h>

#include <mfc/gdi_object.h>
#include <mfc/wnd.h>

namespace libtamberly {

/// The slide preview inside a drop shadow and a one-pixel white frame.
class CPresentationPreviewShadowCtrl : public CWnd {
public:
    static constexpr UINT kPreviewId = 13;
    /// The shadow's thickness; the frame lies inside it.
    static constexpr int kShadow = 5;

    CPresentationPreviewShadowCtrl() = default;
    ~CPresentationPreviewShadowCtrl() override;

    void SetSlides(libpresentation::ISlides* slides) { preview_.SetSlides(slides); }
    CSize GetSlideSize() const { return preview_.GetSlideSize(); }
    CPresentationPreviewCtrl& GetPreview() { return preview_; }

    int OnCreate(LPCREATESTRUCTW create);
    void OnSize(UINT type, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    CPresentationPreviewCtrl preview_;
    CBrush white_;
};

} // namespace libtamberly
