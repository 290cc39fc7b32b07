#pragma once

// The records that describe packets, frames and streams as they flow through the
// media graph. Formats and codecs are FFmpeg's numbers; the few the system names
// are below, checked against FFmpeg's headers where the engine is built.

#include <libmedia/Time.h>

#include <cstdint>
#include <vector>

namespace libmedia {

constexpr std::int32_t kPixelFormatNone = -1;
constexpr std::int32_t kPixelFormatYuv420p = 0;
constexpr std::int32_t kPixelFormatYuyv422 = 1;
constexpr std::int32_t kPixelFormatBgr24 = 3;

constexpr std::int32_t kSampleFormatNone = -1;
constexpr std::int32_t kSampleFormatU8 = 0;
constexpr std::int32_t kSampleFormatS16 = 1;
constexpr std::int32_t kSampleFormatS32 = 2;
constexpr std::int32_t kSampleFormatFloat = 3;
constexpr std::int32_t kSampleFormatDouble = 4;

/// One compressed packet; it does not own its bytes.
struct SPacketInfo {
    /// For demultiplexed packets: seconds from the start of the input.
    CTime pts;
    CTime dts;
    /// Valid until the producer's next operation.
    const std::uint8_t* data = nullptr;
    std::int32_t size = 0;
    bool key = false;
    /// Byte position in the input file, -1 when unknown.
    std::int64_t position = -1;
};

/// One decoded picture (planes packed one after the other, no row padding) or a
/// run of interleaved samples. The bytes belong to the sender and are valid only
/// during the call that carries the record.
struct SFrameInfo {
    CTime time;
    const std::uint8_t* data = nullptr;
    std::int32_t size = 0;
};

/// Uncompressed pictures. Also the 32-byte format block of the playback media
/// type: seven 32-bit fields, the flag byte and padding.
class CVideoParameters {
public:
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t pixelFormat = kPixelFormatNone;
    std::int32_t frameRateNum = 25;
    std::int32_t frameRateDen = 1;
    std::int32_t aspectNum = 1;
    std::int32_t aspectDen = 1;
    /// Carried unchanged by every copy; the engine gives it no meaning.
    bool flag = false;
};
static_assert(sizeof(CVideoParameters) == 32, "the playback format block is 32 bytes");

/// Uncompressed interleaved samples.
class CAudioParameters {
public:
    std::int32_t channels = 0;
    std::int32_t sampleRate = 0;
    std::int32_t sampleFormat = kSampleFormatNone;
};

/// A compressed video stream: the decoded picture and the codec's set-up.
class CVideoParametersCoded : public CVideoParameters {
public:
    std::vector<std::uint8_t> extradata;
    std::int32_t codecId = 0;
    std::int32_t maxBFrames = 0;
    bool hasBFrames = false;
    std::int32_t bitsPerCodedSample = 0;
    /// Empty, or the 256 entries of a palettised stream.
    std::vector<std::uint32_t> palette;
};

/// A compressed audio stream: the decoded samples and the codec's set-up.
class CAudioParametersCoded : public CAudioParameters {
public:
    std::vector<std::uint8_t> extradata;
    /// Samples per codec frame.
    std::int32_t frameSize = 0;
    std::int32_t blockAlign = 0;
    std::int32_t bitsPerCodedSample = 0;
    std::int32_t codecId = 0;
    /// Bits per second.
    std::int32_t bitRate = 0;
};

} // namespace libmedia
