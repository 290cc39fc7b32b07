#include "TransformTracks.h"

#include "Times.h"

#include <algorithm>

namespace libpresentation {

void CTransformTrackList::Add(const TransformTrackPtr& track)
{
    m_tracks.push_back(track);
    if (!track->HasSlide())
        m_endCursor = std::max(m_endCursor, AddTimes(track->m_offset, track->m_duration));
}

void CTransformTrackList::OnSlideInserted(std::uint32_t index)
{
    for (const TransformTrackPtr& track : m_tracks)
        if (track->HasSlide() && track->m_slideIndex >= index)
            ++track->m_slideIndex;
}

void CTransformTrackList::OnSlideDeleted(std::uint32_t index)
{
    for (const TransformTrackPtr& track : m_tracks) {
        if (!track->HasSlide())
            continue;
        if (track->m_slideIndex == index) {
            track->m_slideIndex = kNoIndex;
            track->m_stepIndex = kNoIndex;
            track->m_offset = m_endCursor;
            m_endCursor = AddTimes(m_endCursor, track->m_duration);
        } else if (track->m_slideIndex > index) {
            --track->m_slideIndex;
        }
    }
}

void CTransformTrackList::OnSlideMoved(std::uint32_t toIndex, std::uint32_t fromIndex)
{
    std::vector<TransformTrackPtr> moved;
    std::vector<TransformTrackPtr> remaining;
    for (const TransformTrackPtr& track : m_tracks)
        (track->HasSlide() && track->m_slideIndex == fromIndex ? moved : remaining).push_back(track);
    m_tracks = remaining;
    // No track is on fromIndex any more, so the deletion only closes the gap.
    OnSlideDeleted(fromIndex);
    OnSlideInserted(toIndex);
    for (const TransformTrackPtr& track : moved) {
        track->m_slideIndex = toIndex;
        m_tracks.push_back(track);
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
    auto track = boost::shared_ptr<CTransformTrack>(new CTransformTrack(slideIndex, offset, stepIndex, duration));
    GetTrackList(kind).Add(track);
    return track;
}

template <typename Edit>
void CTransformationListener::ForEachList(Edit edit)
{
    for (unsigned int kind = 0; kind < m_controller.GetKindCount(); ++kind)
        edit(m_controller.GetTrackList(kind));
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
