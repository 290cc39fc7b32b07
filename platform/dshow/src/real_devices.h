#pragma once

// Devices of the machine, through FFmpeg's device formats: V4L2 cameras,
// PulseAudio and ALSA microphones.

#include <com/com_ptr.h>
#include <dshow/interfaces.h>

#include <string>
#include <vector>

namespace dshow {

struct SRealDevice {
    bool video;
    std::string format;
    std::string url;
    std::wstring name;
    LONG waveInId;
};

/// The cameras (`video`) or microphones of the machine; the first sound system that lists any.
std::vector<SRealDevice> ListRealDevices(bool video);
/// A moniker that opens the device when bound.
CComPtr<IMoniker> MakeRealDeviceMoniker(SRealDevice device);

} // namespace dshow
