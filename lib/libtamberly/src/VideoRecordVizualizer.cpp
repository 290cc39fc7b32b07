#include <libtamberly/VideoRecordVizualizer.h>

#include <libtamberly/AmplitudeThreadsPool.h>
#include <libtamberly/Editor.h>
#include <libtamberly/IMediaRecorder.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/RecordAmplitudeCalculator.h>
#include <libtamberly/ThumbnailsPool.h>
#include <libtamberly/VideoTrackCache.h>
#include <libtamberly/VideoTrackViewPort.h>

#include <boost/make_shared.hpp>

namespace libtamberly {

CVideoRecordVizualizer::CVideoRecordVizualizer(const CTracksVizualizerUtils& utils, CTracksBitmapsCollection& bitmaps,
                                               CAmplitudeThreadsPool& amplitudes, CThumbnailsPool& thumbnails)
    : CTrackRecordVizualizer(utils, bitmaps, amplitudes), thumbnails_(&thumbnails)
{
}

IMediaRecorder* CVideoRecordVizualizer::GetRecordingTrack() const
{
    return controller::CEditor::Instance().GetRecordController().GetRecorder(IRecordController::kRecordVideo);
}

void CVideoRecordVizualizer::OnStateChanged(unsigned int state)
{
    CTrackRecordVizualizer::OnStateChanged(state);
    if (!IsRecordingOrPaused(state))
        cache_.reset();
}

boost::shared_ptr<ITrackViewPort> CVideoRecordVizualizer::MakeViewPort(IMediaRecorder& recorder)
{
    if (!cache_) {
        cache_ = boost::make_shared<CVideoTrackCache>(recorder.GetOutputPath(), GetTrackCacheFolder());
        // The recorder's file is new, though its name may have been another's
        // whose pictures stayed in the cache.
        cache_->Renew();
        thumbnails_->StartRecording(cache_);
    }
    // Until the camera tells its size there is no strip to lay out.
    if (recorder.GetVideoWidth() <= 0 || recorder.GetVideoHeight() <= 0)
        return {};
    const boost::shared_ptr<math::CAmplitudeCalculatorImpl> calculator = recorder.GetAmplitudeCalculator(cache_);
    if (calculator)
        GetAmplitudes().Submit(calculator);
    // The recording's thumbnails are stored without a track; there is nothing to decode.
    return boost::make_shared<CVideoTrackViewPort>(
        GetBitmaps(), *thumbnails_, nullptr, boost::shared_ptr<libpresentation::media::IVideoTrack>(),
        boost::shared_ptr<CVideoTrackCache>(), recorder.GetVideoWidth(), recorder.GetVideoHeight(), calculator,
        calculator ? &GetAmplitudes() : nullptr);
}

} // namespace libtamberly
