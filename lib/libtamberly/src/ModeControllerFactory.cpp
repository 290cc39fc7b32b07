#include <libtamberly/ModeControllerFactory.h>

#include <libtamberly/IMediaController.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/MediaController.h>
#include <libtamberly/PlaybackController.h>
#include <libtamberly/PlayerFactory.h>

#include <com/combase.h>
#include <com/com_ptr.h>
#include <dshow/interfaces.h>

namespace libtamberly::controller {
namespace {

// Stand-ins for the mode controllers not built yet: nothing records.
class CIdleRecordController : public IRecordController {
public:
    void Start(int, std::uint32_t) override {}
    void Resume() override {}
    void Pause() override {}
    void Stop(ITracksRecordComplete*) override {}
    IMediaRecorder* GetRecorder(int) override { return nullptr; }
    void ReleaseRecording() override {}
};

class CIdleSyncController : public ISyncController {
public:
    void Start(int, int) override {}
    void Stop(bool) override {}
    void Toggle() override {}
};

// Whether DirectShow lists a device of the category; enumerated afresh each time.
bool HasCaptureDevice(REFCLSID category)
{
    CComPtr<ICreateDevEnum> devices;
    if (FAILED(CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_ICreateDevEnum,
                                reinterpret_cast<void**>(&devices))))
        return false;
    CComPtr<IEnumMoniker> monikers;
    if (devices->CreateClassEnumerator(category, &monikers, 0) != S_OK || !monikers)
        return false;
    CComPtr<IMoniker> first;
    ULONG fetched = 0;
    return monikers->Next(1, &first, &fetched) == S_OK && fetched == 1;
}

} // namespace

SModeControllerFactory DefaultModeControllerFactory()
{
    SModeControllerFactory factory;
    factory.media = [] {
        return std::make_unique<CMediaController>([] { return HasCaptureDevice(CLSID_AudioInputDeviceCategory); },
                                                  [] { return HasCaptureDevice(CLSID_VideoInputDeviceCategory); });
    };
    factory.playback = [] { return std::make_unique<CPlaybackController>(&player::CreateMultiPlayer); };
    factory.record = [] { return std::make_unique<CIdleRecordController>(); };
    factory.sync = [] { return std::make_unique<CIdleSyncController>(); };
    return factory;
}

} // namespace libtamberly::controller
