#pragma once

#include <tamberly_ui/NoVideoAvaliablePainter.h>

#include <mfc/wnd.h>

#include <memory>

namespace libtamberly {

/// Where the record dialog's camera preview is shown; without video (switched
/// off or no camera) it shows the "not available" picture.
class CVideoPlaceholder : public CWnd {
public:
    CVideoPlaceholder();
    ~CVideoPlaceholder() override;

    void EnableVideo(bool enable);
    bool IsVideoEnabled() const { return videoEnabled_; }
    /// Whether the picture is painted rather than left to the camera preview.
    bool ShowsNoVideo() const;
    const CNoVideoAvaliablePainter& GetPainter() const { return *painter_; }

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    bool videoEnabled_ = true;
    CNoVideoAvaliablePainter* painter_ = nullptr;
    std::shared_ptr<CNoVideoAvaliablePainter> ownedPainter_;
};

} // namespace libtamberly
