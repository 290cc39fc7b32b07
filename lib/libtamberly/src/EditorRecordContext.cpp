/*
 * Connects recording code to the editor: settings, presentation and timeline calls fetch the
 * editor singleton afresh and forward to it, so no editor object is held here. Progress and
 * failure reports go another way, as a message posted to the thread that constructed the context.
 * A failure's text waits under a mutex until TakeRecordFailure collects it.
 */
#include <libtamberly/EditorRecordContext.h>

#include <libtamberly/Editor.h>
#include <libtamberly/RecordSettings.h>
#include <libtamberly/Settings.h>
#include <libtamberly/TimelineController.h>

#include <libpresentation/IAudioTrack.h>
#include <libpresentation/IVideoTrack.h>
#include <libpresentation/ResourceFolder.h>

#include <win32/message.h>
#include <win32/thread.h>

namespace libtamberly {

namespace {

// Posted to the application thread when a recording starts to grow.
constexpr UINT kTrackRecordProgress = WM_USER + 3;

controller::CEditor& Editor()
{
    return controller::CEditor::Instance();
}

} // namespace

// Construct this on the application thread: the current thread's id is stored here and becomes the
// target of both posted messages.
CEditorRecordContext::CEditorRecordContext() : applicationThread_(GetCurrentThreadId()) {}

boost::shared_ptr<libpresentation::CResourceFolder> CEditorRecordContext::GetResourceFolder()
{
    return libpresentation::GetResourceFolder(Editor().GetSerializerPresentation());
}

boost::shared_ptr<libpresentation::IPresentation> CEditorRecordContext::GetPresentation()
{
    return Editor().GetPresentation();
}

SRecordDevices CEditorRecordContext::GetRecordDevices()
{
    // The predicate below captures its own copy of these settings, so it stays valid after this
    // call and keeps answering from the values read now.
    const CRecordSettings& settings = Editor().GetSettings().GetRecordSettings();
    SRecordDevices devices;
    devices.audioDevice = settings.GetAudioDevice();
    devices.videoDevice = settings.GetVideoDevice();
    const SVideoFormat& format = settings.GetVideoFormat();
    devices.videoFormat = {static_cast<int>(format.width), static_cast<int>(format.height), format.frameRate};
    // A rate stored by an older version is known in whole frames only.
    devices.matchesVideoFormat = [settings](const recorder::VideoFormat& offered) {
        // Negative sizes are refused before the casts, since -1 would turn into 4294967295.
        return offered.width >= 0 && offered.height >= 0 &&
               settings.MatchesVideoFormat(static_cast<std::uint32_t>(offered.width),
                                           static_cast<std::uint32_t>(offered.height), offered.frameRate);
    };
    return devices;
}

std::uint32_t CEditorRecordContext::GetMinTrackWidth()
{
    return static_cast<std::uint32_t>(Editor().GetSettings().GetMinTrackWidth());
}

void CEditorRecordContext::OnRecordProgress()
{
    // Posted, not sent, so the recording side never waits for the application thread to handle it.
    PostThreadMessageW(applicationThread_, kTrackRecordProgress, 0, 0);
}

void CEditorRecordContext::OnRecordFailure(const std::wstring& message)
{
    {
        std::lock_guard<std::mutex> lock(failureLock_);
        // The first failure is kept until it is taken, and later ones are dropped, so a follow-on
        // error does not hide the cause.
        if (failure_.empty())
            failure_ = message;
    }
    // The message is the same as for progress and carries no text, so its receiver has to call
    // TakeRecordFailure to tell the two apart. It is posted after the lock is released and the
    // text is in place.
    PostThreadMessageW(applicationThread_, kTrackRecordProgress, 0, 0);
}

std::wstring CEditorRecordContext::TakeRecordFailure()
{
    std::lock_guard<std::mutex> lock(failureLock_);
    std::wstring failure;
    // The swap leaves the stored text empty: a second call returns an empty string, and the next
    // failure can be kept again.
    failure.swap(failure_);
    return failure;
}

void CEditorRecordContext::BeginTrackOperation(const std::wstring& description)
{
    Editor().GetTimelineController().BeginTrackOperation(description);
}

void CEditorRecordContext::EndTrackOperation()
{
    Editor().GetTimelineController().EndTrackOperation();
}

void CEditorRecordContext::TrimTrackStart(libpresentation::media::IMediaTrack& track, std::uint32_t trimStart)
{
    Editor().GetTimelineController().TrimTrackStart(&track, trimStart);
}

void CEditorRecordContext::TrimTrackEnd(libpresentation::media::IMediaTrack& track, std::uint32_t trimEnd)
{
    Editor().GetTimelineController().TrimTrackEnd(&track, trimEnd);
}

// The recording's file is the narration's own: an undone insertion never deletes it.
void CEditorRecordContext::ImportTrack(const boost::shared_ptr<libpresentation::media::IAudioTrack>& track)
{
    Editor().GetTimelineController().ImportAudioTrack(track, false);
}

void CEditorRecordContext::ImportTrack(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track)
{
    Editor().GetTimelineController().ImportVideoTrack(track, false);
}

void CEditorRecordContext::DeleteTrack(libpresentation::media::IAudioTrack& track)
{
    Editor().GetTimelineController().DeleteAudioTrack(&track);
}

void CEditorRecordContext::DeleteTrack(libpresentation::media::IVideoTrack& track)
{
    Editor().GetTimelineController().DeleteVideoTrack(&track);
}

} // namespace libtamberly
