/*
 * Keeps track bitmaps by id, newest first: Get returns the stored one or has Add make it, and Add
 * first drops the oldest once the live count has reached the limit.
 */
#include <libtamberly/TracksBitmapsCollection.h>

#include <libtamberly/TrackBitmap.h>

#include <algorithm>

namespace libtamberly {

CTracksBitmapsCollection::CTracksBitmapsCollection() : empty_(std::make_unique<CTrackBitmap>(0, emptyCount_)) {}

CTracksBitmapsCollection::~CTracksBitmapsCollection() = default;

CTrackBitmap& CTracksBitmapsCollection::Add(std::uint32_t id)
{
    // liveCount_ is handed to each bitmap made here; the empty one that Get returns for id 0 has
    // its own counter.
    if (liveCount_ >= kLimit && !entries_.empty())
        entries_.pop_back();
    entries_.push_front(std::make_unique<CTrackBitmap>(id, liveCount_));
    return *entries_.front();
}

CTrackBitmap& CTracksBitmapsCollection::Get(std::uint32_t id)
{
    if (id == 0)
        return *empty_;
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [id](const auto& entry) { return entry->GetId() == id; });
    if (found != entries_.end())
        return **found;
    return Add(id);
}

void CTracksBitmapsCollection::Remove(std::uint32_t id)
{
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [id](const auto& entry) { return entry->GetId() == id; }),
        entries_.end());
}

void CTracksBitmapsCollection::Clear()
{
    entries_.clear();
}

} // namespace libtamberly
