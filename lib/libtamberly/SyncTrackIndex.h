#pragma once

#include <libtamberly/SyncPosition.h>

#include <boost/shared_ptr.hpp>

#include <list>
#include <map>

namespace libpresentation::media {
class IMediaTrack;
} // namespace libpresentation::media

namespace libtamberly {

/// One track of a kind as the sync change record knows it: where on the
/// timeline it starts, and whether a newer recording covers it (hidden: it is
/// then out of the narration's list).
struct STrackEntry {
    libpresentation::media::IMediaTrack* track = nullptr;
    bool hidden = false;
    SSyncPosition position;
};

/// The tracks of one kind (audio or video) by the position in which each
/// starts. It also keeps every track that the change record took out of the
/// narration's list or added to it, so that the track can be put back or taken
/// out again. Application thread only.
class CSyncTrackIndex {
public:
    using Track = libpresentation::media::IMediaTrack;
    using TrackPtr = boost::shared_ptr<Track>;
    using ByPosition = std::multimap<SSyncPosition, STrackEntry*>;

    CSyncTrackIndex() = default;
    CSyncTrackIndex(const CSyncTrackIndex&) = delete;
    CSyncTrackIndex& operator=(const CSyncTrackIndex&) = delete;

    /// Forgets every entry and every kept track.
    void Clear();
    /// Entries of equal position keep the order in which they were added.
    STrackEntry& Add(Track* track, const SSyncPosition& position);
    /// Null when the index does not hold the track.
    STrackEntry* Find(const Track* track);
    void Remove(const Track* track);
    std::size_t size() const { return entries_.size(); }
    const ByPosition& Entries() const { return byPosition_; }

    void Keep(const TrackPtr& track) { removed_[track.get()] = track; }
    /// Null when the track was never kept.
    TrackPtr Kept(const Track* track) const;

private:
    struct SHandle {
        std::list<STrackEntry>::iterator entry;
        ByPosition::iterator byPosition;
    };

    std::list<STrackEntry> entries_;
    ByPosition byPosition_;
    std::map<const Track*, STrackEntry*> byTrack_;
    std::map<const Track*, TrackPtr> removed_;
    std::map<const Track*, SHandle> handles_;
};

} // namespace libtamberly
