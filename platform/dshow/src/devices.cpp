/*
 * Provides the system device enumerator, which turns the camera or microphone lists into monikers.
 * A request gathers the simulated devices of the category, adds the machine's own unless simulated
 * ones were set, and passes the list to MakeMonikerEnumerator.
 */
#include "enumerators.h"
#include "graph_objects.h"
#include "real_devices.h"
#include "simulated_devices.h"

#include <com/object.h>

#include <vector>

namespace dshow {

namespace {

using testing::SCamera;
using testing::SMicrophone;

// Lists the simulated devices, and the machine's own unless a test or the
// environment chose simulated ones.
class CDeviceEnumerator : public com::Object<ICreateDevEnum> {
public:
    HRESULT CreateClassEnumerator(REFCLSID category, IEnumMoniker** monikers, DWORD) override
    {
        if (!monikers)
            return E_POINTER;
        *monikers = nullptr;
        // Both lists are fetched together; the category then decides which one is used.
        std::vector<SCamera> cameras;
        std::vector<SMicrophone> microphones;
        CurrentDevices(cameras, microphones);
        std::vector<CComPtr<IMoniker>> list;
        const bool video = IsEqualGUID(category, CLSID_VideoInputDeviceCategory);
        const bool audio = IsEqualGUID(category, CLSID_AudioInputDeviceCategory);
        if (video) {
            for (const SCamera& camera : cameras)
                list.push_back(MakeDeviceMoniker(camera));
        } else if (audio) {
            for (const SMicrophone& microphone : microphones)
                list.push_back(MakeDeviceMoniker(microphone));
        }
        // Real devices come after the simulated ones, so positions of the latter do not depend on
        // the hardware.
        if ((video || audio) && !SimulatedDevicesSet()) {
            for (const SRealDevice& device : ListRealDevices(video))
                list.push_back(MakeRealDeviceMoniker(device));
        }
        // An empty or unknown category gives S_FALSE with a null enumerator. SUCCEEDED accepts
        // that result, so callers must check for S_OK or the pointer.
        if (list.empty())
            return S_FALSE;
        *monikers = MakeMonikerEnumerator(std::move(list)).Detach();
        return S_OK;
    }
};

} // namespace

CComPtr<IUnknown> MakeDeviceEnumerator()
{
    return CComPtr<IUnknown>(static_cast<IUnknown*>(new CDeviceEnumerator));
}

} // namespace dshow
