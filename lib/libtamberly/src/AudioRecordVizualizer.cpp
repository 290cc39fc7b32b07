/*
 * Supplies the timeline with the audio recorder in progress and a view port for its live waveform.
 * The calculator comes from the recorder rather than from the pool's own lookup, so it has to be
 * submitted here by hand.
 */
#include <libtamberly/AudioRecordVizualizer.h>

#include <libtamberly/AmplitudeThreadsPool.h>
#include <libtamberly/AudioTrackCache.h>
#include <libtamberly/AudioTrackViewPort.h>
#include <libtamberly/Editor.h>
#include <libtamberly/IMediaRecorder.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/RecordAmplitudeCalculator.h>

#include <boost/make_shared.hpp>

namespace libtamberly {

IMediaRecorder* CAudioRecordVizualizer::GetRecordingTrack() const
{
    return controller::CEditor::Instance().GetRecordController().GetRecorder(IRecordController::kRecordAudio);
}

boost::shared_ptr<ITrackViewPort> CAudioRecordVizualizer::MakeViewPort(IMediaRecorder& recorder)
{
    const auto cache = boost::make_shared<CAudioTrackCache>(recorder.GetOutputPath(), GetTrackCacheFolder());
    const boost::shared_ptr<math::CAmplitudeCalculatorImpl> calculator = recorder.GetAmplitudeCalculator(cache);
    // Its task saves the waveform to the new file's cache once the recording ends.
    if (calculator)
        GetAmplitudes().Submit(calculator);
    // The pool is passed only along with a calculator. The view port's destructor then makes the
    // Release that matches the Submit above; without a calculator it draws a plain background.
    return boost::make_shared<CAudioTrackViewPort>(GetBitmaps(), calculator, calculator ? &GetAmplitudes() : nullptr);
}

} // namespace libtamberly
