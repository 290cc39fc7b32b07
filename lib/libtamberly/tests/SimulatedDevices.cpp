/*
 * Sets up COM and simulated capture devices for the length of a scope, and builds the format
 * records that describe a simulated camera.
 */
#include "SimulatedDevices.h"

#include <com/combase.h>
#include <dshow/graph.h>

#include <cmath>
#include <stdexcept>

namespace libtamberly::testing {

CSimulatedDevices::CSimulatedDevices(std::vector<dshow::testing::SCamera> cameras,
                                     std::vector<dshow::testing::SMicrophone> microphones)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) || FAILED(dshow::RegisterClasses()))
        throw std::runtime_error("COM and DirectShow cannot be set up");
    dshow::testing::SetSimulatedDevices(std::move(cameras), std::move(microphones));
}

CSimulatedDevices::~CSimulatedDevices()
{
    // The reverse of the constructor's order: the devices are dropped while COM is still
    // initialised.
    dshow::testing::ClearSimulatedDevices();
    CoUninitialize();
}

dshow::testing::SVideoFormat CameraFormat(const GUID& subtype, LONG width, LONG height, double rate)
{
    dshow::testing::SVideoFormat format;
    format.subtype = subtype;
    format.width = width;
    format.height = height;
    // The frame time counts units of 100 ns, so 10000000 is one second: 30 frames per second give
    // 333333. The rate must not be 0.
    format.perFrame = static_cast<REFERENCE_TIME>(std::llround(10000000.0 / rate));
    format.bottomUp = false;
    return format;
}

} // namespace libtamberly::testing
