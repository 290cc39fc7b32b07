#pragma once

#include <libtamberly/EventDispatcherImpl.h>
#include <libtamberly/IGetTrackPtr.h>
#include <libtamberly/ITimelineController.h>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <cstdint>
#include <map>

namespace libtamberly {

class CMacroCommand;
class ICommand;
class ICommands;

namespace controller {

/// The editor's timeline controller (see ITimelineController). Each edit's
/// command reloads the player and tells the listeners what changed on every
/// do, undo and redo; a command that enters the history directly is followed
/// by event 0 after the history's own notification. Application thread only.
class CTimelineController : public CEventDispatcherImpl<ITimelineController, unsigned int> {
public:
    /// The history must outlive the controller.
    explicit CTimelineController(ICommands& history);
    ~CTimelineController() override;
    CTimelineController(const CTimelineController&) = delete;
    CTimelineController& operator=(const CTimelineController&) = delete;

    void MoveTrack(libpresentation::media::IMediaTrack* track, std::uint32_t start) override;
    void TrimTrackStart(libpresentation::media::IMediaTrack* track, std::uint32_t trimStart) override;
    void TrimTrackEnd(libpresentation::media::IMediaTrack* track, std::uint32_t trimEnd) override;
    void PanTrack(libpresentation::media::IMediaTrack* track, std::uint32_t trimStart, std::uint32_t trimEnd) override;
    void SetTrackVolume(libpresentation::media::IMediaTrack* track, double volume) override;
    void SetTransitionDuration(libpresentation::ISlide* slide, std::uint32_t duration) override;
    void SetSlideTimings(libpresentation::ISlideAnimationStep* step, std::uint32_t duration) override;
    IMacroCommand* BeginTrackOperation(const std::wstring& description) override;
    void EndTrackOperation() override;
    boost::shared_ptr<libpresentation::media::IVideoTracks> GetVideoTracks() override;
    boost::shared_ptr<libpresentation::media::IAudioTracks> GetAudioTracks() override;
    void ImportAudioTrack(boost::shared_ptr<libpresentation::media::IAudioTrack> track, bool ownsImportedCopy) override;
    void ImportVideoTrack(boost::shared_ptr<libpresentation::media::IVideoTrack> track, bool ownsImportedCopy) override;
    void DeleteAudioTrack(libpresentation::media::IAudioTrack* track) override;
    void DeleteVideoTrack(libpresentation::media::IVideoTrack* track) override;
    void RestoreDeletedAudioTrack(const libpresentation::media::IAudioTrack* track) override;
    void RestoreDeletedVideoTrack(const libpresentation::media::IVideoTrack* track) override;
    bool IsTrackOperationOpen() const override { return static_cast<bool>(operation_); }
    void SetCommandCollector(IMacroCommand* collector) override { collector_ = collector; }
    void ReloadPlayerTracks() override;

private:
    using AudioHolder = IGetTrackPtr<boost::shared_ptr<libpresentation::media::IAudioTrack>>;
    using VideoHolder = IGetTrackPtr<boost::shared_ptr<libpresentation::media::IVideoTrack>>;

    void ChangeTimings(libpresentation::media::IMediaTrack* track, std::uint32_t start, std::uint32_t trimStart,
                       std::uint32_t trimEnd, const wchar_t* key);
    /// Gives an import or restore its reaction: `event`, then the player's reload.
    void SubmitTrackListChange(const boost::shared_ptr<ICommand>& command, unsigned int event);
    template <class DeleteCommand, class Track, class Tracks, class Holder>
    void DeleteTrack(Track* track, Tracks& tracks, std::map<const Track*, boost::weak_ptr<const Holder>>& deleted,
                     const wchar_t* key, unsigned int event);
    template <class ImportCommand, class Track, class Tracks, class Holder>
    void RestoreTrack(const Track* track, const boost::shared_ptr<Tracks>& tracks,
                      std::map<const Track*, boost::weak_ptr<const Holder>>& deleted, const wchar_t* key,
                      unsigned int event);
    void SubmitCommand(const boost::shared_ptr<ICommand>& command);

    ICommands* history_;
    boost::shared_ptr<CMacroCommand> operation_;
    IMacroCommand* collector_ = nullptr;
    // The holders of the delete commands that are executed now. Weak: an entry
    // whose command the history has released must not be used.
    std::map<const libpresentation::media::IAudioTrack*, boost::weak_ptr<const AudioHolder>> deletedAudioTracks_;
    std::map<const libpresentation::media::IVideoTrack*, boost::weak_ptr<const VideoHolder>> deletedVideoTracks_;
    std::uint32_t depth_ = 0;
};

/// Holds one track operation open for its lifetime, so that it is ended also
/// when an edit inside it throws.
class CTrackOperation {
public:
    CTrackOperation(ITimelineController& controller, const std::wstring& description)
        : controller_(controller), group_(controller.BeginTrackOperation(description))
    {
    }
    /// A failure while ending is swallowed; call End to see it.
    ~CTrackOperation();
    CTrackOperation(const CTrackOperation&) = delete;
    CTrackOperation& operator=(const CTrackOperation&) = delete;

    IMacroCommand& Group() const { return *group_; }
    /// Ends the operation now; failures pass on.
    void End();

private:
    ITimelineController& controller_;
    IMacroCommand* group_;
    bool ended_ = false;
};

} // namespace controller
} // namespace libtamberly
