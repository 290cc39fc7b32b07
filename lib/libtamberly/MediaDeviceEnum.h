/*
 * Cameras and microphones sit in two separate lists, each with its own count and lookups, so an
 * index into one means nothing in the other.
 */
#pragma once

#include <libtamberly/IMediaDeviceEnum.h>

#include <vector>

namespace libtamberly::recorder {

// Declarations are enough to store shared pointers, but converting one to its interface pointer
// needs the complete class.
class CAudioDevice;
class CVideoDevice;

/// The cameras and microphones the system device enumerator lists, in its order.
class CMediaDeviceEnum : public IMediaDeviceEnum {
public:
    CMediaDeviceEnum();
    ~CMediaDeviceEnum() override;
    CMediaDeviceEnum(const CMediaDeviceEnum&) = delete;
    CMediaDeviceEnum& operator=(const CMediaDeviceEnum&) = delete;

    // With no camera this is 0, so no index is valid.
    int GetVideoDeviceCount() const override { return static_cast<int>(cameras_.size()); }
    boost::shared_ptr<IVideoDevice> GetVideoDevice(int index) const override;
    int FindVideoDevice(const std::wstring& id) const override;
    boost::shared_ptr<IVideoDevice> GetVideoDeviceById(const std::wstring& id) const override;
    int GetAudioDeviceCount() const override { return static_cast<int>(microphones_.size()); }
    boost::shared_ptr<IAudioDevice> GetAudioDevice(int index) const override;
    int FindAudioDevice(const std::wstring& id) const override;
    boost::shared_ptr<IAudioDevice> GetAudioDeviceById(const std::wstring& id) const override;

private:
    // Ownership is shared: a device outlives this object while another shared pointer holds it.
    std::vector<boost::shared_ptr<CVideoDevice>> cameras_;
    std::vector<boost::shared_ptr<CAudioDevice>> microphones_;
};

} // namespace libtamberly::recorder
