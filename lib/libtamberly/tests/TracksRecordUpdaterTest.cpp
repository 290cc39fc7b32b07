/*
 * Tests how inserting a recorded track clears the stretch of the timeline it occupies. The tests
 * fill a fake presentation, hand its audio tracks and a fake editor to an updater and insert a
 * track from 4000 to 6000 ms. The updater trims, splits or deletes what lies in that range through
 * the editor, which logs its calls, and then imports the new track. The outcome is read both from
 * the tracks left in the presentation and from the log.
 */
#include <libtamberly/TracksRecordUpdater.h>

#include "FakeNarration.h"

#include <libpresentation/CAudioTrack.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace libtamberly;
using libpresentation::media::CAudioTrack;
using libpresentation::media::IAudioTrack;
using libpresentation::media::IAudioTracks;
using Spans = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

namespace {

boost::shared_ptr<IAudioTrack> Track(std::uint32_t start, std::uint32_t duration)
{
    return boost::shared_ptr<IAudioTrack>(new CAudioTrack(L"Z:\\tmp\\t.wav", start, duration, 0, 0, 1, 8000));
}

// (start, played duration) of every track, by start.
Spans SpansOf(const libtamberly::testing::CFakeAudioTracks& tracks)
{
    Spans spans;
    for (const auto& track : tracks.tracks)
        spans.emplace_back(track->GetStartTime(), track->GetDuration());
    // Tracks lie in the order they were added, so they are sorted to compare with the expected
    // spans.
    std::sort(spans.begin(), spans.end());
    return spans;
}

TEST(CTracksRecordUpdaterTest, NewTrackOverwritesWhatItCovers)
{
    // The new track records from 4000 to 6000 ms.
    const struct {
        Spans before;
        Spans after;
        const char* why;
    } cases[] = {
        {{{0, 10000}}, {{0, 4000}, {4000, 2000}, {6000, 4000}}, "a track it lies inside is split around it"},
        {{{4500, 1000}}, {{4000, 2000}}, "a track inside its range is deleted"},
        {{{5000, 3000}}, {{4000, 2000}, {6000, 2000}}, "a track reaching out of its end loses its start"},
        {{{2000, 3000}}, {{2000, 2000}, {4000, 2000}}, "a track reaching into its start loses its end"},
        {{{0, 4000}, {6000, 3000}}, {{0, 4000}, {4000, 2000}, {6000, 3000}}, "touching tracks stay"},
        {{{4000, 2000}}, {{4000, 2000}}, "a track of the same range is replaced, not left playing beneath"},
        {{{4000, 0}}, {{4000, 2000}}, "an empty track at its start is covered"},
        {{{1000, 1000}, {8000, 500}}, {{1000, 1000}, {4000, 2000}, {8000, 500}}, "tracks elsewhere stay"},
    };
    for (const auto& row : cases) {
        libtamberly::testing::CFakePresentation presentation;
        libtamberly::testing::CFakeTrackEditor editor(presentation);
        for (const auto& span : row.before)
            presentation.audio->Add(Track(span.first, span.second));
        CTracksRecordUpdater<IAudioTracks, IAudioTrack> updater(presentation.audio.get(), editor, L"Record Audio");
        // An end that equals the other's start is no overlap: a track from 0 to 4000 stays whole,
        // while one from 2000 to 5000 is cut to 2000 ms.
        updater.InsertTrack(Track(4000, 2000));
        EXPECT_EQ(SpansOf(*presentation.audio), row.after) << row.why;
        EXPECT_EQ(editor.log.front(), "begin") << row.why;
        EXPECT_EQ(editor.log.back(), "end") << row.why;
        EXPECT_EQ(editor.description, L"Record Audio");
    }
}

TEST(CTracksRecordUpdaterTest, SplitKeepsTheMediaInPlace)
{
    libtamberly::testing::CFakePresentation presentation;
    libtamberly::testing::CFakeTrackEditor editor(presentation);
    // Plays 10000 - 500 - 300 = 9200 ms and so ends at 10200. Cut at 4000 it loses 6200 ms, which
    // raises its trim end from 300 to 6500.
    auto old = boost::shared_ptr<IAudioTrack>(new CAudioTrack(L"Z:\\tmp\\old.wav", 1000, 10000, 500, 300, 1, 8000));
    presentation.audio->Add(old);
    CTracksRecordUpdater<IAudioTracks, IAudioTrack> updater(presentation.audio.get(), editor, L"d");
    updater.InsertTrack(Track(4000, 2000));
    ASSERT_EQ(presentation.audio->tracks.size(), 3u);
    // The first part plays the media from 500 to 3500; the clone from 5500 on, as before.
    EXPECT_EQ(old->GetTrimEnd(), 300u + (1000 + 9200 - 4000));
    const auto& clone = presentation.audio->tracks[1];
    EXPECT_EQ(clone->GetPath(), L"Z:\\tmp\\old.wav");
    EXPECT_EQ(clone->GetStartTime(), 6000u);
    // The clone starts 5000 ms after old does, so 5000 is added to its trim start. It then plays
    // 5500 to 9700 of the media, 4200 ms, and still ends at 10200.
    EXPECT_EQ(clone->GetTrimStart(), 500u + 5000);
    // 300 is the value from before old was cut; with 6500 the two trims would exceed the media's
    // 10000 ms.
    EXPECT_EQ(clone->GetTrimEnd(), 300u);
    // The clone is imported at the start it copied, 1000, and the trim of its start then moves it
    // to 6000; the new track comes last.
    EXPECT_EQ(editor.log, (std::vector<std::string>{"begin", "trim end 1000 to 6500", "import 1000",
                                                    "trim start 1000 to 5500", "import 4000", "end"}));
}

TEST(CTracksRecordUpdaterTest, FailedEditStillClosesTheGroup)
{
    class CFailingEditor : public libtamberly::testing::CFakeTrackEditor {
    public:
        using CFakeTrackEditor::CFakeTrackEditor;
        void DeleteTrack(IAudioTrack&) override { throw std::runtime_error("delete"); }
    };
    libtamberly::testing::CFakePresentation presentation;
    CFailingEditor editor(presentation);
    presentation.audio->Add(Track(4500, 100));
    CTracksRecordUpdater<IAudioTracks, IAudioTrack> updater(presentation.audio.get(), editor, L"d");
    EXPECT_THROW(updater.InsertTrack(Track(4000, 2000)), std::runtime_error);
    // No import is logged: the exception leaves before the new track is added, yet the group is
    // closed on the way out.
    EXPECT_EQ(editor.log, (std::vector<std::string>{"begin", "end"}));
}

} // namespace
