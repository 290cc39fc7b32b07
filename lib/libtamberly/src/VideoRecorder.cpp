#include <libtamberly/VideoRecorder.h>

#include <libtamberly/IRecordContext.h>
#include <libtamberly/ITrackRecordComplete.h>
#include <libtamberly/MediaRecorderException.h>

#include <libpresentation/CVideoTrack.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/IVideoTracks.h>

namespace libtamberly {

namespace {

libpresentation::media::IVideoTracks* VideoTracksOf(IRecordContext& context)
{
    const auto presentation = context.GetPresentation();
    if (!presentation)
        throw recorder::CMediaRecorderException(L"presentation not opened");
    return presentation->GetNarration()->GetVideoTracks().get();
}

} // namespace

CVideoRecorder::CVideoRecorder(const std::wstring& outputPath, const CTimer& stopwatch, std::uint32_t startTime,
                               IRecordContext& context)
    : CMediaRecorderImpl(outputPath, stopwatch, startTime, context),
      // The description is fixed text, the same in every language.
      updater_(std::make_unique<
               CTracksRecordUpdater<libpresentation::media::IVideoTracks, libpresentation::media::IVideoTrack>>(
          VideoTracksOf(context), context.GetTrackEditor(), L"Record Video"))
{
    context.OnRecordProgress();
}

CVideoRecorder::~CVideoRecorder() = default;

void CVideoRecorder::Complete(ITracksRecordComplete* sink)
{
    const std::uint32_t duration = MeasureRecording();
    if (duration == 0)
        return;
    // Camera pictures have square pixels: the track's last value is the
    // pixel aspect its pictures are shown with, not the frame rate.
    auto* made = new libpresentation::media::CVideoTrack(GetOutputPath(), GetStartTime(), duration, 0, 0,
                                                         static_cast<std::uint32_t>(GetVideoWidth()),
                                                         static_cast<std::uint32_t>(GetVideoHeight()), 1.0);
    const boost::shared_ptr<libpresentation::media::IVideoTrack> track(made);
    // Without a microphone there is no sound, rather than sound of no channels.
    if (GetAudioChannels() > 0 && GetAudioSampleRate() > 0)
        made->SetAudio(GetAudioChannels(), GetAudioSampleRate());
    FinishLiveWaveform(*track);
    if (sink) {
        static_cast<ITrackRecordComplete<boost::shared_ptr<libpresentation::media::IVideoTrack>>*>(sink)
            ->OnTrackRecordComplete(track);
        return;
    }
    updater_->InsertTrack(track);
}

} // namespace libtamberly
