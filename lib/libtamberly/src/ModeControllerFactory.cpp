/*
 * Fills a set of makers with the default media, playback, record and sync controllers. No
 * controller is built here: a maker creates a new one when it is called and passes its ownership
 * to the caller.
 */
#include <libtamberly/ModeControllerFactory.h>

#include <libtamberly/EditorRecordContext.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/IMediaDeviceEnum.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/MediaController.h>
#include <libtamberly/PlaybackController.h>
#include <libtamberly/PlayerFactory.h>
#include <libtamberly/RecordController.h>
#include <libtamberly/SyncController.h>

namespace libtamberly::controller {

SModeControllerFactory DefaultModeControllerFactory()
{
    SModeControllerFactory factory;
    // The device checks are passed as functions, so filling the factory does not look for devices.
    factory.media = [] { return std::make_unique<CMediaController>(&HasAudioCaptureDevice, &HasVideoCaptureDevice); };
    factory.playback = [] { return std::make_unique<CPlaybackController>(&player::CreateMultiPlayer); };
    factory.record = [] { return std::make_unique<CRecordController>(std::make_unique<CEditorRecordContext>()); };
    factory.sync = [] { return std::make_unique<CSyncController>(); };
    return factory;
}

} // namespace libtamberly::controller
