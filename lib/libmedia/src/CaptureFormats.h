#pragma once

// Reading the media types that capture devices offer into the engine's
// stream descriptions: plain logic over the published structures.

#include <libmedia/MediaTypes.h>

#include <dshow/types.h>

#include <array>

namespace libmedia {

struct SCaptureSubtype {
    GUID subtype;
    std::int32_t pixelFormat;
    bool evenWidth;
    bool evenHeight;
    /// Stored bottom-up when the bitmap height is positive.
    bool bottomUp;
    /// Of the RGB rows, whose lines are padded to 4 bytes; 0 for the YUV rows.
    int bytesPerPixel;
};

/// The ten uncompressed subtypes, in the order the video grabber offers them.
const std::array<SCaptureSubtype, 10>& CaptureSubtypes();

/// The engine's own subtype and format whose block is a CVideoParameters.
extern const GUID MEDIASUBTYPE_LibmediaVideoParameters;
extern const GUID FORMAT_LibmediaVideoParameters;

/// How an uncompressed picture lies in a sample.
struct SCaptureLayout {
    bool flip = false;
    /// Bytes from one line to the next; 0 when the planes are packed.
    int stride = 0;
};

bool ParseVideoUncompressed(const AM_MEDIA_TYPE& type, CVideoParameters& parameters, SCaptureLayout& layout);
/// Gives the pixel format YUVJ422P and the Motion-JPEG codec.
bool ParseVideoMotionJpeg(const AM_MEDIA_TYPE& type, CVideoParametersCoded& parameters);
/// 8 or 16-bit PCM in a plain WAVEFORMATEX.
bool ParsePcm(const AM_MEDIA_TYPE& type, CAudioParameters& parameters);

/// FFmpeg's avpicture size: the planes packed without padding.
std::int32_t PictureSize(std::int32_t pixelFormat, std::int32_t width, std::int32_t height);

} // namespace libmedia
