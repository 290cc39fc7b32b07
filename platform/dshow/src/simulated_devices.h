#pragma once

// The simulated camera and microphone that tests choose with
// testing::SetSimulatedDevices or the environment.

#include <com/com_ptr.h>
#include <dshow/devices.h>
#include <dshow/interfaces.h>

#include <vector>

namespace dshow {

/// Whether a test or the environment asked for simulated devices, which then stand alone.
bool SimulatedDevicesSet();
/// The simulated devices of this process (none unless asked for).
void CurrentDevices(std::vector<testing::SCamera>& cameras, std::vector<testing::SMicrophone>& microphones);
/// Monikers that bind to a new filter for the device, and to its properties.
CComPtr<IMoniker> MakeDeviceMoniker(testing::SCamera camera);
CComPtr<IMoniker> MakeDeviceMoniker(testing::SMicrophone microphone);

} // namespace dshow
