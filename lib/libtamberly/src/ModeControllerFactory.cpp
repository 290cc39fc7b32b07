#include <libtamberly/ModeControllerFactory.h>

#include <libtamberly/IMediaController.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ISyncController.h>

namespace libtamberly::controller {
namespace {

// Stand-ins for the mode controllers not built yet: nothing plays or records.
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

class CIdleRecordController : public IRecordController {
public:
    IMediaRecorder* GetRecorder(int) override { return nullptr; }
    void ReleaseRecording() override {}
    void Start(int, std::uint32_t) override {}
    void Resume() override {}
    void Pause() override {}
    void Stop(ITracksRecordComplete*) override {}
    void StartVideoPreview() override {}
    void Cancel() override {}
};

class CIdleSyncController : public ISyncController {};

} // namespace

SModeControllerFactory DefaultModeControllerFactory()
{
    SModeControllerFactory factory;
    factory.media = [] { return std::make_unique<CIdleMediaController>(); };
    factory.playback = [] { return std::make_unique<CIdlePlaybackController>(); };
    factory.record = [] { return std::make_unique<CIdleRecordController>(); };
    factory.sync = [] { return std::make_unique<CIdleSyncController>(); };
    return factory;
}

} // namespace libtamberly::controller
