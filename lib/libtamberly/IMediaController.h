#pragma once

namespace libtamberly {

/// Play, pause, stop, record and the synchronised runs; moves the editor state.
/// Its full set of operations comes with the media controller itself.
class IMediaController {
public:
    virtual ~IMediaController() = default;
    /// Stops whatever runs and returns the cursor to the start position; the
    /// flag is handed to the sync controller's stop.
    virtual void Stop(bool syncArgument) = 0;
};

} // namespace libtamberly
