#pragma once

#include <tamberly_ui/MediaPreviewCtrl.h>
#include <tamberly_ui/PresentationPreviewShadowCtrl.h>

#include <libtamberly/TamberlyState.h>

#include <mfc/geometry.h>
#include <mfc/wnd.h>

#include <cstdint>
#include <functional>

namespace libtamberly {

/// The large window of the main window: the slide under the cursor in its
/// shadow frame and, with video tracks or while video is recorded, the video
/// window beside it, centred together.
class CPreviewArea : public CWnd, public CTamberlyState::CListenerHelper {
public:
    static constexpr UINT kShadowId = 12;
    static constexpr UINT kMediaId = 14;

    struct SLayout {
        CRect slide; // the shadow control's rectangle; empty without a slide size
        CRect video; // empty when no video is shown
    };

    CPreviewArea() = default;
    ~CPreviewArea() override;

    /// A visible child of `parent`.
    BOOL Create(CWnd* parent, const RECT& rect, UINT id);
    /// Shows the open presentation's slides and lays out again.
    void LoadPresentation();
    void RecalcLayout();

    /// The layout of a client rectangle for a slide size; `videoSize` gives
    /// the largest video size fitted into a bound (0 x 0 for none).
    static SLayout CalcLayout(const CRect& client, const CSize& slideSize,
                              const std::function<CSize(const CSize&)>& videoSize);
    /// The largest fitted size of the narration's videos, and in the states
    /// that record video of the recording's frames.
    static CSize GetVideoSize(const CSize& bound, unsigned int state);
    static CSize GetMaxVideoSize(const CSize& bound);

    CPresentationPreviewShadowCtrl& GetShadow() { return shadow_; }
    CMediaPreviewCtrl& GetMediaPreview() { return media_; }

    void OnStateChanged(unsigned int state) override;
    void OnTimelineEvent(unsigned int event);

    int OnCreate(LPCREATESTRUCTW create);
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    CPresentationPreviewShadowCtrl shadow_;
    CMediaPreviewCtrl media_;
    std::uint32_t timelineCookie_ = 0;
};

} // namespace libtamberly
