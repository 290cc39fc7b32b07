#pragma once

#include <win32/user_types.h>

#include <boost/shared_ptr.hpp>

#include <memory>

#include <string>
#include <vector>

namespace libpresentation {
class CResourceFolder;
namespace media {
class IAudioTrack;
class IMediaTracks;
class IVideoTrack;
} // namespace media
} // namespace libpresentation

namespace libtamberly {

class IMediaImportHost;

/// The Import Audio and Import Video commands: the user picks files, where they
/// go and whether they are copied into the resource folder; each file that can
/// be probed becomes a track placed without covering the tracks there, and all
/// of them are added as one undo step. Made for one command on the interface
/// thread; what it throws is the caller's to show.
class CMediaImporter {
public:
    /// Over the editor controller.
    CMediaImporter();
    /// Over another host (tests).
    explicit CMediaImporter(IMediaImportHost& host);
    ~CMediaImporter();
    CMediaImporter(const CMediaImporter&) = delete;
    CMediaImporter& operator=(const CMediaImporter&) = delete;

    /// Throw std::runtime_error "presentation not opened" when none is open,
    /// before anything else happens.
    void ImportAudio(HWND parent);
    void ImportVideo(HWND parent);

    /// Tracks for the files that can be probed, placed one after another.
    std::vector<boost::shared_ptr<libpresentation::media::IAudioTrack>>
    CreateAudioTracks(const std::vector<std::wstring>& paths, unsigned int mode);
    std::vector<boost::shared_ptr<libpresentation::media::IVideoTrack>>
    CreateVideoTracks(const std::vector<std::wstring>& paths, unsigned int mode);

private:
    void Import(HWND parent, bool video);
    template <typename Track, typename Add>
    void AddTracks(const std::vector<boost::shared_ptr<Track>>& tracks, const std::wstring& description, Add add);
    template <typename Track, typename Make>
    std::vector<boost::shared_ptr<Track>> CreateTracks(const libpresentation::media::IMediaTracks& existing,
                                                       const std::vector<std::wstring>& paths, unsigned int mode,
                                                       Make make);
    libpresentation::CResourceFolder& GetResourceFolder();

    std::unique_ptr<IMediaImportHost> ownHost_;
    IMediaImportHost& host_;
    boost::shared_ptr<libpresentation::CResourceFolder> resourceFolder_;
};

/// Copies each source to the destination at the same place in one shell
/// operation (an existing destination is overwritten, missing folders are made)
/// and makes every copy writable. False for empty or unequal lists, and when the
/// copy failed or was cancelled.
bool CopyFilesToResourceFolder(const std::vector<std::wstring>& sources, const std::vector<std::wstring>& targets);

} // namespace libtamberly
