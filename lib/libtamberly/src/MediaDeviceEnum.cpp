/*
 * Lists the cameras and microphones known to the system when the object is built, and finds them
 * by index or by id. The constructor fills both lists once through the DirectShow device
 * enumerator, and the lookups only read them. Devices that fail to open are left out, so an index
 * counts usable devices only.
 */
#include <libtamberly/MediaDeviceEnum.h>

#include <libtamberly/AudioDevice.h>
#include <libtamberly/VideoDevice.h>

#include <com/combase.h>
#include <dshow/interfaces.h>

namespace libtamberly::recorder {

namespace {

template <class TDevice>
void AddDevices(ICreateDevEnum& devices, REFCLSID category, std::vector<boost::shared_ptr<TDevice>>& list)
{
    CComPtr<IEnumMoniker> monikers;
    // An empty category gives S_FALSE and no enumerator, which FAILED would let through; hence the
    // comparison with S_OK.
    if (devices.CreateClassEnumerator(category, &monikers, 0) != S_OK || !monikers)
        return;
    for (;;) {
        // Declared inside the loop so that each moniker is released before the next one is fetched
        // into an empty pointer.
        CComPtr<IMoniker> moniker;
        if (monikers->Next(1, &moniker, nullptr) != S_OK || !moniker)
            return;
        try {
            // If the second of three cameras throws here, the third gets index 1.
            list.push_back(boost::shared_ptr<TDevice>(new TDevice(moniker)));
        } catch (const CMediaRecorderException&) {
            // A device that cannot be opened (held by another program) is not offered.
        }
    }
}

template <class TList>
int FindById(const TList& list, const std::wstring& id)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->GetId() == id)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

// COM must already be initialised on this thread. If the enumerator cannot be created, both lists
// simply stay empty.
CMediaDeviceEnum::CMediaDeviceEnum()
{
    CComPtr<ICreateDevEnum> devices;
    if (FAILED(CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_ICreateDevEnum,
                                reinterpret_cast<void**>(&devices))) ||
        !devices)
        return;
    AddDevices(*devices, CLSID_VideoInputDeviceCategory, cameras_);
    AddDevices(*devices, CLSID_AudioInputDeviceCategory, microphones_);
}

CMediaDeviceEnum::~CMediaDeviceEnum() = default;

boost::shared_ptr<IVideoDevice> CMediaDeviceEnum::GetVideoDevice(int index) const
{
    // A bad index throws std::out_of_range; so does -1, which the cast turns into a huge value. An
    // index from FindVideoDevice therefore needs its sign checked first.
    return cameras_.at(static_cast<size_t>(index));
}

int CMediaDeviceEnum::FindVideoDevice(const std::wstring& id) const
{
    return FindById(cameras_, id);
}

boost::shared_ptr<IVideoDevice> CMediaDeviceEnum::GetVideoDeviceById(const std::wstring& id) const
{
    const int index = FindVideoDevice(id);
    return index < 0 ? boost::shared_ptr<IVideoDevice>() : GetVideoDevice(index);
}

boost::shared_ptr<IAudioDevice> CMediaDeviceEnum::GetAudioDevice(int index) const
{
    return microphones_.at(static_cast<size_t>(index));
}

int CMediaDeviceEnum::FindAudioDevice(const std::wstring& id) const
{
    return FindById(microphones_, id);
}

boost::shared_ptr<IAudioDevice> CMediaDeviceEnum::GetAudioDeviceById(const std::wstring& id) const
{
    const int index = FindAudioDevice(id);
    return index < 0 ? boost::shared_ptr<IAudioDevice>() : GetAudioDevice(index);
}

boost::shared_ptr<IMediaDeviceEnum> CreateMediaDeviceEnum()
{
    return boost::shared_ptr<IMediaDeviceEnum>(new CMediaDeviceEnum);
}

} // namespace libtamberly::recorder

namespace libtamberly {

// Enumerates afresh on each call, opening the devices of both kinds, so the answer is current but
// not cheap.
bool HasAudioCaptureDevice()
{
    return recorder::CreateMediaDeviceEnum()->GetAudioDeviceCount() > 0;
}

bool HasVideoCaptureDevice()
{
    return recorder::CreateMediaDeviceEnum()->GetVideoDeviceCount() > 0;
}

} // namespace libtamberly
