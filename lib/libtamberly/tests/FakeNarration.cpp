/*
 * Carries out track edits directly on the fake presentation's lists and writes each one to a log
 * that tests can compare. The entries identify a track by its start time, taken before the edit
 * changes it.
 */
#include "FakeNarration.h"

#include <algorithm>

namespace libtamberly::testing {

namespace {

// Finds the track by address, not by its values, so an equal copy isn't removed and an unlisted
// track changes nothing. It returns right after the removal because the later indices have
// shifted.
template <class TTracks, class TTrack>
void RemoveTrack(TTracks& tracks, TTrack& track)
{
    for (unsigned int i = 0; i < tracks.GetCount(); ++i) {
        if (tracks.GetTrack(i) == &track) {
            tracks.Remove(i);
            return;
        }
    }
}

} // namespace

void CFakeTrackEditor::BeginTrackOperation(const std::wstring& text)
{
    description = text;
    log.push_back("begin");
}

// Moves the start by the change in the trim. A track at 1000 with trim 0, trimmed to 500, then
// starts at 1500; reducing the trim moves it back.
void CFakeTrackEditor::TrimTrackStart(libpresentation::media::IMediaTrack& track, std::uint32_t trimStart)
{
    log.push_back("trim start " + std::to_string(track.GetStartTime()) + " to " + std::to_string(trimStart));
    // The remaining media keeps its place on the timeline.
    track.SetStartTime(track.GetStartTime() + trimStart - track.GetTrimStart());
    // Set last, because the new start time above is worked out from the old trim.
    track.SetTrimStart(trimStart);
}

// Cutting at the end doesn't move the media, so the start time stays.
void CFakeTrackEditor::TrimTrackEnd(libpresentation::media::IMediaTrack& track, std::uint32_t trimEnd)
{
    log.push_back("trim end " + std::to_string(track.GetStartTime()) + " to " + std::to_string(trimEnd));
    track.SetTrimEnd(trimEnd);
}

// The list shares ownership of the track with the caller from here on.
void CFakeTrackEditor::ImportTrack(const boost::shared_ptr<libpresentation::media::IAudioTrack>& track)
{
    log.push_back("import " + std::to_string(track->GetStartTime()));
    presentation_.audio->Add(track);
}

void CFakeTrackEditor::ImportTrack(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track)
{
    log.push_back("import " + std::to_string(track->GetStartTime()));
    presentation_.video->Add(track);
}

void CFakeTrackEditor::DeleteTrack(libpresentation::media::IAudioTrack& track)
{
    // Logged before the removal, since the list may hold the last owner of the track and the
    // reference would then be dead.
    log.push_back("delete " + std::to_string(track.GetStartTime()));
    RemoveTrack(*presentation_.audio, track);
}

void CFakeTrackEditor::DeleteTrack(libpresentation::media::IVideoTrack& track)
{
    log.push_back("delete " + std::to_string(track.GetStartTime()));
    RemoveTrack(*presentation_.video, track);
}

} // namespace libtamberly::testing
