#pragma once

#include <libtamberly/CursorListenerImpl.h>
#include <libtamberly/TamberlyState.h>

#include <mfc/geometry.h>
#include <mfc/wnd.h>

#include <cstdint>
#include <map>
#include <memory>

namespace Gdiplus {
class Bitmap;
}
namespace libpresentation {
class ISlides;
}

namespace libtamberly {

/// The picture of the slide under the presentation cursor. During a
/// synchronised run the slide show is shown in this window instead: the window
/// is the sync controller's host and keeps the show's window at its size.
class CPresentationPreviewCtrl : public CWnd,
                                 public CCursorListenerImpl<CPresentationPreviewCtrl>,
                                 public CTamberlyState::CListenerHelper {
public:
    static constexpr unsigned int kNoSlide = 0xFFFFFFFFu;

    CPresentationPreviewCtrl() = default;
    ~CPresentationPreviewCtrl() override;

    /// Forgets the pictures and shows the slide at the cursor of `slides` (not owned; null for none).
    void SetSlides(libpresentation::ISlides* slides);
    /// The slide size in points, truncated; 0 x 0 without slides.
    CSize GetSlideSize() const;
    unsigned int GetShownSlide() const { return shown_; }
    /// Whether a slide's picture was exported and kept.
    bool HasPicture(unsigned int index) const { return pictures_.count(index) != 0; }

    void OnCursorChanged(unsigned int position) override;
    void OnStateChanged(unsigned int state) override;
    void OnTimelineEvent(unsigned int event);
    virtual void Draw(CDC& dc, const CRect& rect);

    int OnCreate(LPCREATESTRUCTW create);
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    void LoadSlideImage(unsigned int index);
    void PlaceSlideShowWindow();

    std::map<unsigned int, std::shared_ptr<Gdiplus::Bitmap>> pictures_;
    unsigned int shown_ = kNoSlide;
    libpresentation::ISlides* slides_ = nullptr;
    std::uint32_t timelineCookie_ = 0;
    bool inRun_ = false;
};

/// Whether the editor state is one of a synchronised run (1, 8 to 13).
bool IsSyncRunState(unsigned int state);

} // namespace libtamberly
