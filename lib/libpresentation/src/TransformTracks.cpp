/*
 * Keeps stored tracks on their slides while slides are inserted, deleted, moved and copied. The
 * listener hands each edit to the list of every kind, and the lists shift their slide indexes step
 * by step, so edits must arrive in order, with indexes that count the slides as they stand at that
 * moment. Tracks are shared by pointer, so a change made here also shows through the pointer that
 * CreateTrack returned.
 */
#include "TransformTracks.h"

#include "Times.h"

#include <algorithm>

namespace libpresentation {

void CTransformTrackList::Add(const TransformTrackPtr& track)
{
    tracks_.push_back(track);
    if (!track->HasSlide())
        endCursor_ = std::max(endCursor_, AddTimes(track->offset_, track->duration_));
}

void CTransformTrackList::OnSlideInserted(std::uint32_t index)
{
    // The test for a slide is essential: kNoIndex is the largest value, so it would pass the
    // comparison and wrap round to slide 0.
    for (const TransformTrackPtr& track : tracks_)
        if (track->HasSlide() && track->slideIndex_ >= index)
            ++track->slideIndex_;
}

void CTransformTrackList::OnSlideDeleted(std::uint32_t index)
{
    for (const TransformTrackPtr& track : tracks_) {
        if (!track->HasSlide())
            continue;
        if (track->slideIndex_ == index) {
            track->slideIndex_ = kNoIndex;
            track->stepIndex_ = kNoIndex;
            // The old offset is dropped. With the cursor at 1000, tracks of 300 and 200 ms get the
            // offsets 1000 and 1300 and leave the cursor at 1500.
            track->offset_ = endCursor_;
            endCursor_ = AddTimes(endCursor_, track->duration_);
        } else if (track->slideIndex_ > index) {
            --track->slideIndex_;
        }
    }
}

void CTransformTrackList::OnSlideMoved(std::uint32_t toIndex, std::uint32_t fromIndex)
{
    std::vector<TransformTrackPtr> moved;
    std::vector<TransformTrackPtr> remaining;
    for (const TransformTrackPtr& track : tracks_)
        (track->HasSlide() && track->slideIndex_ == fromIndex ? moved : remaining).push_back(track);
    tracks_ = remaining;
    // No track is on fromIndex any more, so the deletion only closes the gap.
    OnSlideDeleted(fromIndex);
    // `toIndex` counts the slides after the moved one is taken out. For a move from 1 to 3, slides
    // 2, 3 and 4 first become 1, 2 and 3, and then the insertion lifts the last back to 4.
    OnSlideInserted(toIndex);
    for (const TransformTrackPtr& track : moved) {
        track->slideIndex_ = toIndex;
        tracks_.push_back(track);
    }
}

void CTransformTrackList::OnSlideCopied(std::uint32_t index, std::uint32_t)
{
    OnSlideInserted(index);
}

void CTransformTrackList::OnSlideReidentified(std::uint32_t index, std::uint32_t fromIndex)
{
    // In place the slide simply keeps its tracks; taken from further on, the
    // slide and its tracks move as for a move.
    if (fromIndex != index)
        OnSlideMoved(index, fromIndex);
}

TransformTrackPtr CTransformController::CreateTrack(std::uint32_t slideIndex, std::uint32_t stepIndex,
                                                    std::uint32_t offset, std::uint32_t duration, unsigned int kind)
{
    // The constructor takes the offset before the step, unlike this method; all four have the same
    // type, so the compiler would not notice a swap.
    auto track = boost::shared_ptr<CTransformTrack>(new CTransformTrack(slideIndex, offset, stepIndex, duration));
    // A kind without a list makes GetTrackList throw std::out_of_range before anything is added.
    GetTrackList(kind).Add(track);
    return track;
}

template <typename Edit>
void CTransformationListener::ForEachList(Edit edit)
{
    for (unsigned int kind = 0; kind < controller_.GetKindCount(); ++kind)
        edit(controller_.GetTrackList(kind));
}

void CTransformationListener::OnSlideDeleted(std::uint32_t index)
{
    ForEachList([&](CTransformTrackList& list) { list.OnSlideDeleted(index); });
}

void CTransformationListener::OnSlideInserted(std::uint32_t index, std::uint32_t)
{
    ForEachList([&](CTransformTrackList& list) { list.OnSlideInserted(index); });
}

void CTransformationListener::OnSlideMoved(std::uint32_t index, std::uint32_t fromIndex, std::uint32_t)
{
    ForEachList([&](CTransformTrackList& list) { list.OnSlideMoved(index, fromIndex); });
}

void CTransformationListener::OnSlideCopied(std::uint32_t index, std::uint32_t sourceIndex, std::uint32_t)
{
    ForEachList([&](CTransformTrackList& list) { list.OnSlideCopied(index, sourceIndex); });
}

void CTransformationListener::OnSlideReidentified(std::uint32_t index, std::uint32_t fromIndex, std::uint32_t)
{
    ForEachList([&](CTransformTrackList& list) { list.OnSlideReidentified(index, fromIndex); });
}

} // namespace libpresentation
