#pragma once

#include <string>

namespace libtamberly::recorder {

/// A capture device as the enumerator lists it.
class IMediaDevice {
public:
    virtual ~IMediaDevice() = default;
    /// The friendly name, empty when the device has none.
    virtual std::wstring GetName() const = 0;
    /// What the settings store to find the device again; empty when the device has none.
    virtual std::wstring GetId() const = 0;
};

/// A microphone; its identifier is its wave-in number as decimal text.
class IAudioDevice : public IMediaDevice {};

} // namespace libtamberly::recorder
