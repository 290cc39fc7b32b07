#pragma once

#include <functional>
#include <memory>

namespace libtamberly {

class IMediaController;
class IPlaybackController;
class IRecordController;
class ISyncController;

namespace controller {

/// How the editor controller makes its four mode controllers, in this order,
/// while it is being built (each may reach the controller through
/// CEditor::Instance and use the members made before it). Tests put doubles
/// here; the real controllers come from DefaultModeControllerFactory.
struct SModeControllerFactory {
    std::function<std::unique_ptr<IMediaController>()> media;
    std::function<std::unique_ptr<IPlaybackController>()> playback;
    std::function<std::unique_ptr<IRecordController>()> record;
    std::function<std::unique_ptr<ISyncController>()> sync;
};

/// The program's own mode controllers. Until a controller is built, its place
/// is held by one that does nothing.
SModeControllerFactory DefaultModeControllerFactory();

} // namespace controller
} // namespace libtamberly
