#include "AudioResample.h"

#include <libmedia/MediaTypes.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace libmedia {

namespace {

template <class T>
T Load(const std::uint8_t* input, std::int64_t index)
{
    T value;
    std::memcpy(&value, input + index * static_cast<std::int64_t>(sizeof(T)), sizeof(T));
    return value;
}

template <class T>
void Store(std::uint8_t* output, std::int64_t index, T value)
{
    std::memcpy(output + index * static_cast<std::int64_t>(sizeof(T)), &value, sizeof(T));
}

// The value as a fraction of full scale.
double Read(int format, const std::uint8_t* input, std::int64_t index)
{
    switch (format) {
    case kSampleFormatU8:
        return Load<std::uint8_t>(input, index) / 127.0 - 1.0;
    case kSampleFormatS16:
        return Load<std::int16_t>(input, index) / 32767.0;
    case kSampleFormatS32:
        return Load<std::int32_t>(input, index) / 2147483647.0;
    case kSampleFormatFloat:
        return Load<float>(input, index);
    default:
        return Load<double>(input, index);
    }
}

// Truncates toward zero and saturates, so values beyond full scale clip instead of wrapping.
template <class T>
T Saturate(double value, double low, double high)
{
    if (std::isnan(value))
        return 0;
    return static_cast<T>(std::trunc(std::clamp(value, low, high)));
}

void Write(int format, std::uint8_t* output, std::int64_t index, double value)
{
    switch (format) {
    case kSampleFormatU8:
        Store(output, index, Saturate<std::uint8_t>(value * 127.0 + 127.0, 0.0, 255.0));
        break;
    case kSampleFormatS16:
        Store(output, index, Saturate<std::int16_t>(value * 32767.0, -32768.0, 32767.0));
        break;
    case kSampleFormatS32:
        Store(output, index, Saturate<std::int32_t>(value * 2147483647.0, -2147483648.0, 2147483647.0));
        break;
    case kSampleFormatFloat:
        Store(output, index, static_cast<float>(value));
        break;
    default:
        Store(output, index, value);
        break;
    }
}

int BytesPerSample(int format)
{
    switch (format) {
    case kSampleFormatU8:
        return 1;
    case kSampleFormatS16:
        return 2;
    case kSampleFormatS32:
    case kSampleFormatFloat:
        return 4;
    default:
        return 8;
    }
}

// Only asserts call it, and they are compiled out of the release build.
[[maybe_unused]] bool IsPackedFormat(int format)
{
    return format >= kSampleFormatU8 && format <= kSampleFormatDouble;
}

} // namespace

CAudioResample::CAudioResample(int outFormat, int inFormat, int channels)
    : outFormat_(outFormat), inFormat_(inFormat), channels_(channels)
{
    assert(IsPackedFormat(outFormat) && IsPackedFormat(inFormat) && "the converter checks the formats");
}

std::int64_t CAudioResample::Resample(std::uint8_t* output, std::int64_t capacity, const std::uint8_t* input,
                                      std::int64_t frames)
{
    frames = std::min(frames, capacity);
    const std::int64_t values = frames * channels_;
    if (outFormat_ == inFormat_) {
        std::memcpy(output, input, static_cast<std::size_t>(values * BytesPerSample(inFormat_)));
        return frames;
    }
    for (std::int64_t i = 0; i < values; ++i)
        Write(outFormat_, output, i, Read(inFormat_, input, i));
    return frames;
}

} // namespace libmedia
