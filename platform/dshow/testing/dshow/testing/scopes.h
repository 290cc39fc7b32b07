#pragma once

// What a graph test changes in the process, undone when the test's scope ends,
// also when an assertion ends the test early.

#include <com/combase.h>
#include <dshow/devices.h>

#include <vector>

namespace dshow::testing {

/// COM on the calling thread, as the graph's callers have it.
class CScopedCom {
public:
    CScopedCom() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~CScopedCom()
    {
        if (SUCCEEDED(result_))
            CoUninitialize();
    }
    CScopedCom(const CScopedCom&) = delete;
    CScopedCom& operator=(const CScopedCom&) = delete;

    /// What CoInitializeEx answered.
    HRESULT Result() const { return result_; }

private:
    HRESULT result_;
};

/// These simulated devices in place of the environment's choice.
class CScopedDevices {
public:
    CScopedDevices(std::vector<SCamera> cameras, std::vector<SMicrophone> microphones)
    {
        SetSimulatedDevices(std::move(cameras), std::move(microphones));
    }
    ~CScopedDevices() { ClearSimulatedDevices(); }
    CScopedDevices(const CScopedDevices&) = delete;
    CScopedDevices& operator=(const CScopedDevices&) = delete;
};

} // namespace dshow::testing
