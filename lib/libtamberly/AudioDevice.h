#pragma once

#include <libtamberly/IMediaDevice.h>
#include <libtamberly/MediaDeviceImpl.h>

namespace libtamberly::recorder {

/// A microphone of the audio input category.
class CAudioDevice : public CMediaDeviceImpl<IAudioDevice> {
public:
    /// The identifier is the property "WaveInID" as decimal text, empty without it.
    explicit CAudioDevice(IMoniker* moniker);
};

} // namespace libtamberly::recorder
