/*
 * Builds the audio row of the timeline: it lists the tracks, and for each one joins a cache, a
 * shared calculator, a view port and a painter. It also installs the visualizer that shows a
 * recording in progress. The calculators live in the amplitude pool, while objects_ is shared by
 * all painters of the row.
 */
#include <libtamberly/AudioTracksVizualizer.h>

#include <libtamberly/AmplitudeCalculatorImpl.h>
#include <libtamberly/AmplitudeThreadsPool.h>
#include <libtamberly/AudioRecordVizualizer.h>
#include <libtamberly/AudioTrackCache.h>
#include <libtamberly/AudioTrackViewPort.h>
#include <libtamberly/AudioTrackVizualizer.h>
#include <libtamberly/Editor.h>
#include <libtamberly/TrackObjectsImpl.h>

#include <libpresentation/IAudioTracks.h>

#include <boost/make_shared.hpp>

namespace libtamberly {

CAudioTracksVizualizer::CAudioTracksVizualizer(IScrollable& scrollable, CTracksBitmapsCollection& bitmaps,
                                               CTracksVizualizerUtils& utils, CAmplitudeThreadsPool& amplitudes,
                                               CTimelineTooltipHolder* tooltip)
    : CTracksVizualizerImpl(scrollable, bitmaps, utils, amplitudes, tooltip),
      objects_(std::make_unique<CAudioTrackObjects>())
{
    SetRecordVizualizer(std::make_unique<CAudioRecordVizualizer>(utils, bitmaps, amplitudes));
}

CAudioTracksVizualizer::~CAudioTracksVizualizer() = default;

std::vector<libpresentation::media::IMediaTrack*> CAudioTracksVizualizer::GetRowTracks() const
{
    return ListTracks(controller::CEditor::Instance().GetTimelineController().GetAudioTracks());
}

boost::shared_ptr<ITrackVizualizer> CAudioTracksVizualizer::MakePainter(libpresentation::media::IMediaTrack& track)
{
    // Casting to a reference throws std::bad_cast for a track that is not audio, so only tracks
    // from the audio row may come here.
    auto& audio = dynamic_cast<libpresentation::media::IAudioTrack&>(track);
    const auto cache = boost::make_shared<CAudioTrackCache>(audio.GetPath(), GetTrackCacheFolder());
    // The waveform is decoded from a copy: the track may be deleted while a
    // worker still reads its stream.
    const boost::shared_ptr<const libpresentation::media::IAudioTrack> source = audio.Clone();
    // The aliasing shared_ptr points at the stream inside the copy but owns the whole copy, so the
    // copy lives as long as anyone holds the stream. If a calculator for this path is already in
    // use, the pool returns that one and the new copy and cache are dropped.
    const auto calculator = GetAmplitudes().GetCalculator(
        audio, boost::shared_ptr<const libpresentation::media::IAudioStream>(source, &source->GetAudioStream()), cache);
    // GetCalculator has already submitted the calculator, so no Submit is needed here. The view
    // port gets the pool in order to release that entry later.
    const auto viewPort = boost::make_shared<CAudioTrackViewPort>(GetBitmaps(), calculator, &GetAmplitudes());
    auto painter = boost::make_shared<CAudioTrackVizualizer>(audio, viewPort, GetBitmaps(), GetUtils(), GetTooltip());
    // The painter receives a bare pointer; objects_ stays owned by this row and must outlive its
    // painters.
    painter->SetTrackObjects(objects_.get());
    return painter;
}

} // namespace libtamberly
