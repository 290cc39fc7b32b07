/*
 * Records an audio track and, on completion, either hands it to a sink or inserts it into the
 * presentation. The updater is built in the constructor, so a missing presentation is reported as
 * an exception when recording is set up, not when it ends.
 */
#include <libtamberly/AudioRecorder.h>

#include <libtamberly/IRecordContext.h>
#include <libtamberly/ITrackRecordComplete.h>
#include <libtamberly/MediaRecorderException.h>

#include <libi18n/Translate.h>
#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>

namespace libtamberly {

namespace {

libpresentation::media::IAudioTracks* AudioTracksOf(IRecordContext& context)
{
    const auto presentation = context.GetPresentation();
    if (!presentation)
        throw recorder::CMediaRecorderException(L"presentation not opened");
    return presentation->GetNarration()->GetAudioTracks().get();
}

} // namespace

CAudioRecorder::CAudioRecorder(const std::wstring& outputPath, const CTimer& stopwatch, std::uint32_t startTime,
                               IRecordContext& context)
    : CMediaRecorderImpl(outputPath, stopwatch, startTime, context),
      updater_(std::make_unique<
               CTracksRecordUpdater<libpresentation::media::IAudioTracks, libpresentation::media::IAudioTrack>>(
          AudioTracksOf(context), context.GetTrackEditor(), Translate(L"TQ_CMD_DESCR_RECORD_AUDIO_TRACK")))
{
    context.OnRecordProgress();
}

CAudioRecorder::~CAudioRecorder() = default;

void CAudioRecorder::Complete(ITracksRecordComplete* sink)
{
    // A recording of zero length yields no track: the sink is not called and nothing is inserted.
    const std::uint32_t duration = MeasureRecording();
    if (duration == 0)
        return;
    const boost::shared_ptr<libpresentation::media::IAudioTrack> track(new libpresentation::media::CAudioTrack(
        GetOutputPath(), GetStartTime(), duration, 0, 0, GetAudioChannels(), GetAudioSampleRate()));
    // Done before the track is handed over, so both the sink and the updater receive it after the
    // live waveform has been finished.
    FinishLiveWaveform(*track);
    if (sink) {
        // The cast is unchecked, so a sink passed to this recorder must really implement the audio
        // track version of ITrackRecordComplete. With a sink the updater is bypassed, and
        // inserting the track is left to the sink.
        static_cast<ITrackRecordComplete<boost::shared_ptr<libpresentation::media::IAudioTrack>>*>(sink)
            ->OnTrackRecordComplete(track);
        return;
    }
    updater_->InsertTrack(track);
}

} // namespace libtamberly
