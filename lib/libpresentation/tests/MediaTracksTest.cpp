/*
 * Exercises the shared behaviour of the audio and video track lists: order, total duration,
 * removal and index checks. Lists hold shared pointers, so a track taken out of a list stays alive
 * with whoever keeps it.
 */
#include "CAudioTracks.h"
#include "CVideoTracks.h"

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CVideoTrack.h>

#include <boost/make_shared.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace libpresentation::media;
using testing::StrEq;
using testing::ThrowsMessage;

boost::shared_ptr<IAudioTrack> Audio(std::uint32_t start, std::uint32_t duration)
{
    return boost::make_shared<CAudioTrack>(L"Z:\\a.wav", start, duration, 0, 0, 1, 8000);
}

// Reads the start times in list order through the common interface, so order can be compared as a
// plain vector.
std::vector<std::uint32_t> Starts(const IMediaTracks& tracks)
{
    std::vector<std::uint32_t> starts;
    for (unsigned int i = 0; i < tracks.GetCount(); ++i)
        starts.push_back(tracks.GetTrack(i)->GetStartTime());
    return starts;
}

TEST(CMediaTracksTest, TotalDurationSumsThePlayedDurations)
{
    CAudioTracks tracks;
    EXPECT_EQ(tracks.GetTotalDuration(), 0u);
    // The 1000 and 2000 after the duration are taken off it, so this track plays 10000 - 1000 -
    // 2000 = 7000. With the 3000 of the next one the total is 10000.
    tracks.Add(boost::make_shared<CAudioTrack>(L"Z:\\a.wav", 0, 10000, 1000, 2000, 1, 8000));
    // Overlapping on the timeline counts all the same.
    tracks.Add(Audio(100, 3000));
    EXPECT_EQ(tracks.GetCount(), 2u);
    EXPECT_EQ(tracks.GetTotalDuration(), 10000u);
}

TEST(CMediaTracksTest, AddAppendsAndSortOrdersByStart)
{
    CAudioTracks tracks;
    for (std::uint32_t start : {5000u, 1000u, 3000u, 0u})
        tracks.Add(Audio(start, 100));
    // Add does not sort by itself; the list stays in insertion order until Sort is called.
    EXPECT_EQ(Starts(tracks), (std::vector<std::uint32_t>{5000, 1000, 3000, 0}));
    tracks.Sort();
    EXPECT_EQ(Starts(tracks), (std::vector<std::uint32_t>{0, 1000, 3000, 5000}));
}

TEST(CMediaTracksTest, RemoveHandsTheTrackOver)
{
    CVideoTracks tracks;
    auto first = boost::make_shared<CVideoTrack>(L"Z:\\a.mkv", 0, 1000, 0, 0, 64, 48, 1.0);
    tracks.Add(first);
    tracks.Add(boost::make_shared<CVideoTrack>(L"Z:\\b.mkv", 2000, 1000, 0, 0, 64, 48, 1.0));
    const boost::shared_ptr<IVideoTrack> removed = tracks.Remove(0);
    EXPECT_EQ(removed, first);
    ASSERT_EQ(tracks.GetCount(), 1u);
    EXPECT_EQ(tracks.GetTrack(0)->GetPath(), L"Z:\\b.mkv");
    // Undo puts the same track back.
    tracks.Add(removed);
    // The track was first at index 0 and comes back at index 1, because Add appends. The pointer
    // comparison shows that it is the same object and not a copy.
    EXPECT_EQ(tracks.GetTrack(1), first.get());
}

TEST(CMediaTracksTest, IndexPastTheEndFails)
{
    CAudioTracks tracks;
    tracks.Add(Audio(0, 100));
    const CAudioTracks& constTracks = tracks;
    // The exact text is part of the check, for both the const and non-const GetTrack and for
    // Remove. A failed Remove leaves the list as it was.
    const auto subscript = ThrowsMessage<std::out_of_range>(StrEq("invalid vector<T> subscript"));
    EXPECT_THAT([&] { tracks.GetTrack(1); }, subscript);
    EXPECT_THAT([&] { constTracks.GetTrack(1); }, subscript);
    EXPECT_THAT([&] { tracks.Remove(1); }, subscript);
    EXPECT_EQ(tracks.GetCount(), 1u);
}

} // namespace
