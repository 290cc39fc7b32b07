#pragma once

#include <libtamberly/VideoFormat.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace libpresentation {
class CResourceFolder;
class IPresentation;
} // namespace libpresentation

namespace libtamberly {

class IRecordTrackEditor;

/// The devices a recording uses: identifiers as the device list reports them
/// (empty when none was chosen) and the camera format.
struct SRecordDevices {
    std::wstring audioDevice;
    std::wstring videoDevice;
    recorder::VideoFormat videoFormat;
    /// Whether a camera format is the chosen one; without it, equality with `videoFormat`.
    std::function<bool(const recorder::VideoFormat&)> matchesVideoFormat;
};

/// What recording needs of the open editor: the presentation and its
/// resource folder, the chosen devices, the undoable track edits and the
/// application's repaint. The editor controller provides it; all of it but
/// OnRecordFailure is used on the application thread.
class IRecordContext {
public:
    virtual ~IRecordContext() = default;
    /// The open presentation's resource folder, made when missing; throws when none is open.
    virtual boost::shared_ptr<libpresentation::CResourceFolder> GetResourceFolder() = 0;
    /// The open presentation; empty when none is open.
    virtual boost::shared_ptr<libpresentation::IPresentation> GetPresentation() = 0;
    virtual SRecordDevices GetRecordDevices() = 0;
    virtual IRecordTrackEditor& GetTrackEditor() = 0;
    /// Milliseconds below which a recording makes no track.
    virtual std::uint32_t GetMinTrackWidth() = 0;
    /// A recorder was made: the application repaints the timeline while it grows.
    virtual void OnRecordProgress() = 0;
    /// Writing the recording failed (a full disk): nothing more is recorded
    /// and what was written is kept. Called on a streaming thread, at once;
    /// the editor stops the recording and tells the user on its own thread.
    virtual void OnRecordFailure(const std::wstring& message) = 0;
};

} // namespace libtamberly
