#pragma once

#include <map>

namespace libpresentation::media {
class IMediaTracks;
}

namespace libtamberly {

class IMediaImportHost;

/// Where the files of one import go on a track row: at the position the user
/// chose when it is free, else after the tracks, each placed file then counting
/// as a track, so several files follow one another.
class CTrackInsertPosition {
public:
    /// Modes: 0 the start of the slide under the cursor (0 without one), 1 the
    /// cursor, 2 after the tracks. The host is asked anew at every call.
    CTrackInsertPosition(const libpresentation::media::IMediaTracks& tracks, unsigned int mode,
                         const IMediaImportHost& host);

    /// The mode's time when no track covers it, else the end of the track that ends last.
    unsigned int GetInsertTime() const;
    /// The room from `time` to the next track's start; 0 when `time` is covered,
    /// 4294967295 when no track starts after it.
    unsigned int GetFreeLength(unsigned int time) const;
    /// Records (or replaces) the track starting at `start`.
    void AddInterval(unsigned int start, unsigned int duration);
    /// The largest end of the tracks; 0 without any.
    unsigned int GetEndOfLastTrack() const;

private:
    /// Throws std::logic_error "unknown position" for another mode.
    unsigned int GetPositionTime() const;
    bool IsFree(unsigned int time) const;

    std::map<unsigned int, unsigned int> intervals_;
    unsigned int mode_;
    const IMediaImportHost& host_;
};

} // namespace libtamberly
