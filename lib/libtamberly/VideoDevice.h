#pragma once

#include <libtamberly/IVideoDevice.h>
#include <libtamberly/MediaDeviceImpl.h>

#include <dshow/media_type.h>

#include <map>
#include <vector>

namespace libtamberly::recorder {

/// A camera of the video input category with the picture formats its capture
/// pin offers. Each format keeps the media types behind it in offered order
/// (a camera may offer one size and rate in several pixel formats).
class CVideoDevice : public CMediaDeviceImpl<IVideoDevice> {
public:
    /// Opens the camera's filter to list its formats. Throws
    /// CMediaRecorderException "create capture builder in video device",
    /// "create filter from moniker" or "find device capture pin".
    explicit CVideoDevice(IMoniker* moniker);

    int GetFormatCount() const override { return static_cast<int>(formats_.size()); }
    const VideoFormat& GetFormat(int index) const override { return formats_.at(static_cast<size_t>(index)); }
    void SelectFormat(int index) override { selected_ = index; }
    void ClearFormatSelection() override { selected_ = -1; }
    int FindFormat(const VideoFormat& format) const override;

    /// 0 when nothing usable is selected.
    int GetSelectedMediaTypeCount() const;
    /// `index` below GetSelectedMediaTypeCount.
    const CMediaType& GetSelectedMediaType(int index) const;

private:
    void CollectFormats();

    std::vector<VideoFormat> formats_;
    std::map<VideoFormat, std::vector<CMediaType>, VideoFormatLess> types_;
    int selected_ = -1;
};

} // namespace libtamberly::recorder
