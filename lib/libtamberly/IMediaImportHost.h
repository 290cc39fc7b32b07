#pragma once

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

namespace libpresentation {
class CResourceFolder;
namespace media {
class IAudioTrack;
class IAudioTracks;
class IVideoTrack;
class IVideoTracks;
} // namespace media
} // namespace libpresentation

namespace libtamberly {

namespace import {
class IImportDlg;
}

/// What an import needs of the editor: the open presentation's tracks, the
/// cursor and the slide under it, the resource folder, the dialogs, and the
/// timeline controller's undoable import commands. The editor implements it
/// over its controller; tests implement it with fakes.
class IMediaImportHost {
public:
    virtual ~IMediaImportHost() = default;
    virtual bool IsPresentationOpen() const = 0;
    virtual unsigned int GetCursorTime() const = 0;
    /// The start of the slide under the cursor (the later one at a boundary);
    /// false when no slide lies there.
    virtual bool GetSlideStartAtCursor(unsigned int& start) const = 0;
    virtual boost::shared_ptr<libpresentation::media::IAudioTracks> GetAudioTracks() = 0;
    virtual boost::shared_ptr<libpresentation::media::IVideoTracks> GetVideoTracks() = 0;
    /// Found by the presentation's tags or made beside it; throws when neither works.
    virtual boost::shared_ptr<libpresentation::CResourceFolder> GetResourceFolder() = 0;
    virtual std::unique_ptr<import::IImportDlg> CreateImportDialog(bool video, bool slideAtCursor) = 0;
    /// One undoable step each, unless inside a track operation.
    virtual void ImportAudioTrack(const boost::shared_ptr<libpresentation::media::IAudioTrack>& track,
                                  bool ownsImportedCopy) = 0;
    virtual void ImportVideoTrack(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track,
                                  bool ownsImportedCopy) = 0;
    /// Groups the imports in between into one undo step.
    virtual void BeginTrackOperation(const std::wstring& description) = 0;
    virtual void EndTrackOperation() = 0;
};

} // namespace libtamberly
