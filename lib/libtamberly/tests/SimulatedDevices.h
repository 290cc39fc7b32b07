#pragma once

#include <dshow/devices.h>

#include <vector>

namespace libtamberly::testing {

/// COM and the DirectShow classes on this thread, with the given simulated
/// devices until the scope ends.
class CSimulatedDevices {
public:
    CSimulatedDevices(std::vector<dshow::testing::SCamera> cameras,
                      std::vector<dshow::testing::SMicrophone> microphones);
    ~CSimulatedDevices();
    CSimulatedDevices(const CSimulatedDevices&) = delete;
    CSimulatedDevices& operator=(const CSimulatedDevices&) = delete;
};

/// A camera format of `width` x `height` at `rate` frames per second.
dshow::testing::SVideoFormat CameraFormat(const GUID& subtype, LONG width, LONG height, double rate);

} // namespace libtamberly::testing
