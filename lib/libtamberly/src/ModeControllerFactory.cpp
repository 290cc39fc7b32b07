#include <libtamberly/ModeControllerFactory.h>

#include <libtamberly/EditorRecordContext.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/RecordController.h>
#include <libtamberly/SyncController.h>

namespace libtamberly::controller {
namespace {

// Stand-ins for the mode controllers not built yet: nothing plays.
class CIdleMediaController : public IMediaController {
public:
    void Stop(bool) override {}
};

class CIdlePlaybackController : public IPlaybackController {
public:
    void SetVideoWindow(HWND) override {}
    void SetVideoRect(int, int, int, int) override {}
    void ReloadTracks() override {}
    void Close() override {}
    void Play() override {}
    void Pause() override {}
    void MoveTo(std::uint32_t) override {}
    void SetPlayLimit(int) override {}
    int SetTrackMode(int) override { return 0; }
};

} // namespace

SModeControllerFactory DefaultModeControllerFactory()
{
    SModeControllerFactory factory;
    factory.media = [] { return std::make_unique<CIdleMediaController>(); };
    factory.playback = [] { return std::make_unique<CIdlePlaybackController>(); };
    factory.record = [] { return std::make_unique<CRecordController>(std::make_unique<CEditorRecordContext>()); };
    factory.sync = [] { return std::make_unique<CSyncController>(); };
    return factory;
}

} // namespace libtamberly::controller
