#pragma once

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace libpresentation::media {
class IAudioTrack;
class IMediaTrack;
class IVideoTrack;
} // namespace libpresentation::media

namespace libtamberly {

/// The track edits a recording makes when it inserts its track: the timeline
/// controller's undoable operations, grouped into one undo step between
/// BeginTrackOperation and EndTrackOperation.
class IRecordTrackEditor {
public:
    virtual ~IRecordTrackEditor() = default;
    virtual void BeginTrackOperation(const std::wstring& description) = 0;
    /// Enters the group into the history as one command.
    virtual void EndTrackOperation() = 0;
    virtual void TrimTrackStart(libpresentation::media::IMediaTrack& track, std::uint32_t trimStart) = 0;
    virtual void TrimTrackEnd(libpresentation::media::IMediaTrack& track, std::uint32_t trimEnd) = 0;
    /// Adds the track; the recording's file is never deleted by an undo.
    virtual void ImportTrack(const boost::shared_ptr<libpresentation::media::IAudioTrack>& track) = 0;
    virtual void ImportTrack(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track) = 0;
    virtual void DeleteTrack(libpresentation::media::IAudioTrack& track) = 0;
    virtual void DeleteTrack(libpresentation::media::IVideoTrack& track) = 0;
};

} // namespace libtamberly
