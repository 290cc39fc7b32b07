#pragma once

#include <libtamberly/CursorUpdaterImpl.h>
#include <libtamberly/EventDispatcherImpl.h>
#include <libtamberly/ISyncManager.h>
#include <libtamberly/ITrackRecordComplete.h>
#include <libtamberly/SyncChangeRecord.h>
#include <libtamberly/TamberlyState.h>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace libpresentation {
class ISlide;
class ISlides;
namespace media {
class IMediaTrack;
} // namespace media
} // namespace libpresentation

namespace libtamberly {

class ICommand;

namespace slideshow {
class ISlideShow;
class CSlideShowTransitionDurations;
} // namespace slideshow

/// The sync run (see ISyncManager). It drives the slide show, the playback
/// and record controllers and the cursor (its updater ticks every 10 ms while
/// a pass runs); every change of a pass goes through the change record and is
/// committed as one command per slide or per recording. The operations of the
/// timing and the recorded tracks are in SyncManagerTiming.cpp. Application
/// thread only; made while the editor exists.
class CSyncManager : public CEventDispatcherImpl<ISyncManager, unsigned int>,
                     public CCursorUpdaterImpl<CSyncManager>,
                     public CTamberlyState::CListenerHelper,
                     public ITracksRecordComplete {
public:
    CSyncManager();
    /// Ends the run without cancelling; failures are dropped.
    ~CSyncManager() override;
    CSyncManager(const CSyncManager&) = delete;
    CSyncManager& operator=(const CSyncManager&) = delete;

    void StartPreview() override;
    void StartSync() override;
    void StopPass() override;
    void NextSlide() override;
    void PrevSlide() override;
    bool HasNextSlide() const override { return currentSlide_ + 1 < static_cast<std::int64_t>(slideCount_); }
    bool HasPrevSlide() const override { return currentSlide_ != 0; }
    int GetState() const override { return state_; }
    void Pause() override;
    void NextStep() override;
    bool HasStepsLeft() const override { return currentStep_ < lastStep_; }
    void Restart(HWND host, bool replaceToSlideEnd, int recordKind) override;
    void Prepare(HWND host) override;
    void Begin(bool replaceToSlideEnd, int recordKind) override;
    void Exit(bool cancel) override;
    void CloseSlideShow() override;
    void EndRun(bool cancel) override;
    void Resume() override;
    void SetCurrentSlideOnly(bool only) override;
    bool IsCurrentSlideOnly() const override { return currentSlideOnly_; }
    bool IsTransitionPlaying() const override { return transitionPlaying_; }
    bool IsPowerPoint2010() const override { return powerPoint2010_; }
    void SkipTransition() override;
    void StartRecording() override;
    void GotoSlide(int index) override;
    HWND GetSlideShowWindow() const override;
    void FinishSlideRecording() override;
    void StartNextSlideRecording() override;
    void RestartDevicePreview() override;
    std::uint32_t GetStepsLeft() const override { return lastStep_ - currentStep_; }
    int GetCurrentSlideIndex() const override { return currentSlide_; }

    void OnCursorChanged(unsigned int position) override;
    void OnTrackRecordComplete(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track) override;
    void OnTrackRecordComplete(const boost::shared_ptr<libpresentation::media::IAudioTrack>& track) override;

    // The timing, track and history work of a pass.
    /// Ends the current step at `time` (final, a press) or lets it grow to the
    /// cursor; later steps keep their ends until the cursor passes them.
    void ApplyTiming(std::uint32_t time, bool final);
    void SnapshotStepEnds();
    void SnapshotTracks();
    void CompareTracks(bool& audioChanged, bool& videoChanged, bool& audioSetChanged, bool& videoSetChanged) const;
    void Commit();
    std::wstring BuildDescription() const;
    void StopRecorder();
    void TrimEarlierRecording();
    void NotifyVideoTracksChanged();
    void NotifyAudioTracksChanged();

    /// The slide and step ends as the current slide was entered.
    const std::map<std::uint32_t, std::uint32_t>& GetStepEnds() const { return stepEnds_; }

private:
    libpresentation::ISlides& GetSlides() const;
    libpresentation::ISlide& GetCurrentSlide() const;
    void SetCurrentSlide(int index);
    void MoveCursorToCurrent();
    void Finish(bool exit);
    void Mute();
    void Unmute();
    void StartTimer();
    void ShowCurrentSlide();
    void ReplayCurrentSlide();
    /// The common end of starting a pass: the timer runs and listeners hear of `state`.
    void EnterPass(int state);
    void SetEditorState(unsigned int state);
    bool TransitionOfCurrentSlide() const;
    int RecordType() const;
    void CheckTransitionEnd(std::uint32_t position);
    template <class Track, class Tracks>
    void OnRecorded(const boost::shared_ptr<Track>& track, Tracks& tracks);

    std::uint32_t slideCount_ = 0;
    int currentSlide_ = 0;
    int state_ = kReady;
    std::uint32_t currentStep_ = 0;
    std::uint32_t lastStep_ = 0;
    std::unique_ptr<slideshow::CSlideShowTransitionDurations> transitionDurations_;
    boost::shared_ptr<slideshow::ISlideShow> slideShow_;
    std::map<std::uint32_t, std::uint32_t> stepEnds_;
    bool currentSlideOnly_ = false;
    bool transitionPlaying_ = false;
    bool powerPoint2010_ = false;
    CSyncChangeRecord changeRecord_;
    bool committing_ = false;
    std::map<const libpresentation::media::IMediaTrack*, std::uint32_t> videoSnapshot_;
    std::map<const libpresentation::media::IMediaTrack*, std::uint32_t> audioSnapshot_;
    std::map<int, libpresentation::media::IMediaTrack*> recordings_;
    int recordStartSlide_ = 0;
    /// The commands this run put into the history, oldest first.
    std::vector<boost::weak_ptr<ICommand>> commandsAdded_;
    bool recordingStarted_ = false;
    bool replaceToSlideEnd_ = false;
    int recordKind_ = kRecordNothing;
    int savedTrackMode_ = 0;
    bool runBegun_ = false;
    bool tracksMuted_ = false;
};

} // namespace libtamberly
