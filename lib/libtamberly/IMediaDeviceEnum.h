#pragma once

#include <boost/shared_ptr.hpp>

#include <string>

namespace libtamberly::recorder {

class IAudioDevice;
class IVideoDevice;

/// A snapshot of the capture devices, taken when the list is made. Indexes
/// must be below the counts.
class IMediaDeviceEnum {
public:
    virtual ~IMediaDeviceEnum() = default;
    virtual int GetVideoDeviceCount() const = 0;
    virtual boost::shared_ptr<IVideoDevice> GetVideoDevice(int index) const = 0;
    /// The index of the first camera whose identifier equals `id` exactly; -1 for none.
    virtual int FindVideoDevice(const std::wstring& id) const = 0;
    /// Empty when FindVideoDevice finds none.
    virtual boost::shared_ptr<IVideoDevice> GetVideoDeviceById(const std::wstring& id) const = 0;
    virtual int GetAudioDeviceCount() const = 0;
    virtual boost::shared_ptr<IAudioDevice> GetAudioDevice(int index) const = 0;
    virtual int FindAudioDevice(const std::wstring& id) const = 0;
    virtual boost::shared_ptr<IAudioDevice> GetAudioDeviceById(const std::wstring& id) const = 0;
};

/// Lists the devices now; a device that cannot be opened is left out.
boost::shared_ptr<IMediaDeviceEnum> CreateMediaDeviceEnum();

} // namespace libtamberly::recorder

namespace libtamberly {

/// Each call lists the devices afresh.
bool HasAudioCaptureDevice();
bool HasVideoCaptureDevice();

} // namespace libtamberly
