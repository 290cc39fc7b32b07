#pragma once

// The formats a V4L2 camera offers, as media types, and the options that make
// FFmpeg open the camera in one of them.

#include <dshow/devices.h>
#include <dshow/media_type.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dshow {

/// One pixel format, picture size and frame interval of a camera.
struct SCameraMode {
    std::uint32_t pixelFormat = 0; // a V4L2 four-character code
    LONG width = 0;
    LONG height = 0;
    REFERENCE_TIME perFrame = 0;
};

/// The device's own ioctl (request, argument), as the system call answers it.
using CameraIoctl = std::function<int(unsigned long request, void* argument)>;

/// Every pixel format, size and frame interval the camera lists. Of a size or
/// interval range the two ends are offered; a format without interval list gets
/// 30 frames per second.
std::vector<SCameraMode> ListCameraModes(const CameraIoctl& ioctl);
/// The media type of a picture format as the cameras deliver it (MJPG is
/// compressed, the rest raw, top row first); false for a subtype the system
/// cannot take.
bool DescribeCameraFormat(const testing::SVideoFormat& format, CMediaType& type, LONG& sampleSize);
/// The media type of a mode; false for a pixel format the system cannot take.
bool DescribeCameraMode(const SCameraMode& mode, CMediaType& type, LONG& sampleSize);
/// FFmpeg's options for opening the camera in `type` (video_size, framerate,
/// input_format); false for a type no camera mode gives.
bool CameraOpenOptions(const CMediaType& type, std::map<std::string, std::string>& options);

} // namespace dshow
