#include <libtamberly/VideoTracksVizualizer.h>

#include <libtamberly/AmplitudeCalculatorImpl.h>
#include <libtamberly/AmplitudeThreadsPool.h>
#include <libtamberly/AudioTracksVizualizer.h>
#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/ThumbnailsPool.h>
#include <libtamberly/TrackObjectsImpl.h>
#include <libtamberly/VideoRecordVizualizer.h>
#include <libtamberly/VideoTrackCache.h>
#include <libtamberly/VideoTrackViewPort.h>
#include <libtamberly/VideoTrackVizualizer.h>

#include <libpresentation/IVideoTracks.h>

#include <boost/make_shared.hpp>

namespace libtamberly {

namespace {

/// The row asks the pool to keep queued only the thumbnails of about one row width.
constexpr int kPixelsPerQueuedThumbnail = 70;
constexpr int kTopBelowAudio = 105;

} // namespace

CVideoTracksVizualizer::CVideoTracksVizualizer(IScrollable& scrollable, CTracksBitmapsCollection& bitmaps,
                                               CTracksVizualizerUtils& utils, CAmplitudeThreadsPool& amplitudes,
                                               CTimelineTooltipHolder* tooltip)
    : CTracksVizualizerImpl(scrollable, bitmaps, utils, amplitudes, tooltip),
      thumbnails_(std::make_unique<CThumbnailsPool>()), objects_(std::make_unique<CVideoTrackObjects>())
{
    SetRecordVizualizer(std::make_unique<CVideoRecordVizualizer>(utils, bitmaps, amplitudes, *thumbnails_));
}

CVideoTracksVizualizer::~CVideoTracksVizualizer()
{
    // The painters' view ports use the pool: they go first.
    DropPainters();
}

int CVideoTracksVizualizer::GetTop() const
{
    return controller::GetSettings().GetShowAudio() ? kTopBelowAudio : CAudioTracksVizualizer::kTop;
}

std::vector<libpresentation::media::IMediaTrack*> CVideoTracksVizualizer::GetRowTracks() const
{
    return ListTracks(controller::CEditor::Instance().GetTimelineController().GetVideoTracks());
}

boost::shared_ptr<ITrackVizualizer> CVideoTracksVizualizer::MakePainter(libpresentation::media::IMediaTrack& track)
{
    auto& video = dynamic_cast<libpresentation::media::IVideoTrack&>(track);
    const auto cache = boost::make_shared<CVideoTrackCache>(video.GetPath(), GetTrackCacheFolder());
    // The thumbnails stored by an earlier session, or by another track of the file.
    cache->LoadIndex();
    // The thumbnails and the waveform are decoded from a copy the view port
    // shares with its queued loads and the calculation, so that no worker
    // outlives the track it decodes.
    const boost::shared_ptr<libpresentation::media::IVideoTrack> source = video.Clone();
    boost::shared_ptr<const libpresentation::media::IAudioStream> sound;
    if (source->HasAudio())
        sound.reset(source, &source->GetAudioStream());
    const auto calculator = GetAmplitudes().GetCalculator(video, sound, cache);
    std::uint32_t left = 0;
    std::uint32_t top = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    video.GetCrop(left, top, width, height);
    const auto viewPort = boost::make_shared<CVideoTrackViewPort>(
        GetBitmaps(), *thumbnails_, source.get(), source, cache, static_cast<int>(width), static_cast<int>(height),
        calculator, &GetAmplitudes());
    auto painter = boost::make_shared<CVideoTrackVizualizer>(video, viewPort, GetBitmaps(), GetUtils(), GetTooltip());
    painter->SetTrackObjects(objects_.get());
    return painter;
}

void CVideoTracksVizualizer::BeforeDraw(const RECT& rect)
{
    thumbnails_->SetQueueLimit(static_cast<unsigned int>(std::max(0, static_cast<int>(rect.right - rect.left))) /
                               kPixelsPerQueuedThumbnail);
}

} // namespace libtamberly
