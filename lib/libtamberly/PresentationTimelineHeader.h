#pragma once

#include <libtamberly/DoubleCustomButtonEx.h>
#include <libtamberly/IRecordStrip.h>

#include <mfc/gdi_object.h>
#include <mfc/wnd.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace libtamberly {

class CSlidesController;
class IControlStateListener;

/// The column left of the timeline: the names of its rows and the tools
/// beside them (follow the cursor, next animation, next slide, mute and
/// unmute audio and video). Application thread only.
class CPresentationTimelineHeader : public CWnd {
public:
    static constexpr int kWidth = 145;
    static constexpr UINT kControlId = 4;
    static constexpr UINT kFollowId = 24;
    static constexpr UINT kNextAnimationId = 32771;
    static constexpr UINT kNextSlideId = 32773;
    static constexpr UINT kUnmuteAudioId = 32812;
    static constexpr UINT kMuteAudioId = 32813;
    static constexpr UINT kMuteVideoId = 32815;
    static constexpr UINT kUnmuteVideoId = 32817;

    /// The controller (not owned) must outlive the header. Registers the
    /// tools with the controller's and the settings' control states.
    explicit CPresentationTimelineHeader(CSlidesController* slides);
    ~CPresentationTimelineHeader() override;

    /// A child with id 4 at (0, 0, 145, 110).
    BOOL Create(CWnd* parent, DWORD style);
    /// Each mute pair is enabled while the narration has tracks of its kind.
    void UpdateMuteButtons();
    /// The audio and video record strips, installed before Create; either may be null.
    void SetRecordStrips(boost::shared_ptr<IRecordStrip> audio, boost::shared_ptr<IRecordStrip> video);
    /// Both record strips re-read the editor state.
    void RefreshRecordHeaders();

    CCustomButtonEx& GetNextAnimationButton() { return *nextAnimation_; }
    CCustomButtonEx& GetNextSlideButton() { return *nextSlide_; }
    CDoubleCustomButtonEx& GetFollowPair() { return follow_; }
    CDoubleCustomButtonEx& GetAudioMutePair() { return *audioMute_; }
    CDoubleCustomButtonEx& GetVideoMutePair() { return *videoMute_; }
    IRecordStrip* GetAudioStrip() { return audioStrip_.get(); }
    IRecordStrip* GetVideoStrip() { return videoStrip_.get(); }

protected:
    int OnCreate(LPCREATESTRUCTW create);
    void OnDestroy();
    void OnPaint();
    void OnSize(UINT type, int width, int height);
    BOOL OnEraseBkgnd(CDC* dc);
    /// The image buttons draw over what is beneath them: the background.
    LRESULT OnDrawItem(WPARAM wParam, LPARAM lParam);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    void OnFollow();
    void OnMute(CDoubleCustomButtonEx& pair, bool audio, bool mute);
    void Unsubscribe();
    /// Tops of the audio and video rows; -1 for a hidden row.
    void RowTops(int& audioTop, int& videoTop) const;

    CFont font_;
    CSlidesController* slides_;
    CDoubleCustomButtonEx follow_;
    boost::shared_ptr<CCustomButtonEx> nextSlide_;
    boost::shared_ptr<CCustomButtonEx> nextAnimation_;
    boost::shared_ptr<CDoubleCustomButtonEx> audioMute_;
    boost::shared_ptr<CDoubleCustomButtonEx> videoMute_;
    boost::shared_ptr<IRecordStrip> audioStrip_;
    boost::shared_ptr<IRecordStrip> videoStrip_;
    boost::shared_ptr<IControlStateListener> nextAnimationListener_;
    boost::shared_ptr<IControlStateListener> nextSlideListener_;
    boost::shared_ptr<IControlStateListener> followListener_;
    std::uint32_t timelineCookie_ = 0;
    bool subscribed_ = false;
};

} // namespace libtamberly
