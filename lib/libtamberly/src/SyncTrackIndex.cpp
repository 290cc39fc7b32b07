/*
 * Keeps one entry per track and finds it by track address or in order of position. The entries
 * live in one container; the lookups point into it, so they have to change together.
 */
#include <libtamberly/SyncTrackIndex.h>

namespace libtamberly {

void CSyncTrackIndex::Clear()
{
    handles_.clear();
    byTrack_.clear();
    byPosition_.clear();
    entries_.clear();
    removed_.clear();
}

STrackEntry& CSyncTrackIndex::Add(Track* track, const SSyncPosition& position)
{
    // A track added again replaces its old entry, so no track is listed twice.
    Remove(track);
    auto entry = entries_.insert(entries_.end(), STrackEntry{track, false, position});
    // upper_bound keeps entries of one position in the order they came.
    auto byPosition = byPosition_.insert(byPosition_.upper_bound(position), {position, &*entry});
    byTrack_[track] = &*entry;
    handles_[track] = {entry, byPosition};
    return *entry;
}

STrackEntry* CSyncTrackIndex::Find(const Track* track)
{
    auto found = byTrack_.find(track);
    return found == byTrack_.end() ? nullptr : found->second;
}

void CSyncTrackIndex::Remove(const Track* track)
{
    auto handle = handles_.find(track);
    if (handle == handles_.end())
        return;
    // The handle holds both iterators, which saves searching among entries of equal position, and
    // so it is erased last.
    byPosition_.erase(handle->second.byPosition);
    entries_.erase(handle->second.entry);
    byTrack_.erase(track);
    handles_.erase(handle);
}

CSyncTrackIndex::TrackPtr CSyncTrackIndex::Kept(const Track* track) const
{
    auto found = removed_.find(track);
    return found == removed_.end() ? TrackPtr() : found->second;
}

} // namespace libtamberly
