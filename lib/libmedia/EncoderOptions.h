#pragma once

// How an encoder is set up, and the codecs the recordings use.

#include <cstdint>

namespace libmedia {

/// FFmpeg's codec ids of the recordings' codecs (set from FFmpeg's own names).
extern const std::int32_t kCodecIdMjpeg;
extern const std::int32_t kCodecIdPcmS16le;
extern const std::int32_t kCodecIdPcmU8;

/// Five 32-bit words; the recorder passes {0, 1, 0, true, kCodecIdMjpeg}.
struct SVideoEncoderOptions {
    std::int32_t maxBFrames = 0;
    /// When not -1, the fixed quantizer (qmin = qmax); 1 is the finest.
    std::int32_t quantizer = -1;
    /// When not 0, bits per second; 0 keeps the codec's default.
    std::int32_t bitRate = 0;
    /// Codec data goes into the stream's header instead of every packet.
    bool globalHeader = false;
    std::int32_t codecId = 0;
};
static_assert(sizeof(SVideoEncoderOptions) == 20, "five 32-bit words");

/// Four 32-bit words; the recorder passes {0, true, -1, kCodecIdPcmS16le or kCodecIdPcmU8}.
struct SAudioEncoderOptions {
    /// When above 0, bits per second.
    std::uint32_t bitRate = 0;
    bool globalHeader = false;
    /// When not -1, a fixed quality (in quantizer steps).
    std::int32_t quality = -1;
    std::int32_t codecId = 0;
};
static_assert(sizeof(SAudioEncoderOptions) == 16, "four 32-bit words");

} // namespace libmedia
