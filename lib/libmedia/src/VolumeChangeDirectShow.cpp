/*
 * Scales integer PCM audio in place as it streams through a DirectShow filter. CheckInputType
 * limits the connection to widths that Scale handles, SetMediaType notes the sample width of the
 * input, and Transform applies the current factor to the buffer it is given. The factor is atomic,
 * so SetVolume needs no lock against the streaming thread.
 */
#include "VolumeChangeDirectShow.h"

#include "HoldFilter.h"

#include <libmedia/DirectShowFilters.h>
#include <libmedia/Exception.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace libmedia {

namespace {

// Accepts a format only if its derived fields agree: 16-bit stereo at 48000 Hz needs a block of 4
// bytes and 192000 bytes a second.
bool Consistent(const WAVEFORMATEX& format, bool allowThirtyTwo)
{
    const WORD bits = format.wBitsPerSample;
    if (format.nChannels == 0 || format.nSamplesPerSec == 0)
        return false;
    if (bits != 8 && bits != 16 && !(allowThirtyTwo && bits == 32))
        return false;
    return format.nBlockAlign == bits * format.nChannels / 8 &&
           format.nAvgBytesPerSec == static_cast<DWORD>(format.nBlockAlign) * format.nSamplesPerSec;
}

// Works in double, which holds 32-bit samples exactly, and clamps before the cast, because casting
// an out-of-range value is undefined. For 16 bits, 20000 times 2 gives 40000 and is stored as
// 32767. The memcpy calls allow unaligned data.
template <class T>
void ScaleSigned(std::uint8_t* data, std::int32_t count, double factor)
{
    const double low = static_cast<double>(std::numeric_limits<T>::min());
    const double high = static_cast<double>(std::numeric_limits<T>::max());
    for (std::int32_t i = 0; i < count; ++i) {
        T sample;
        std::memcpy(&sample, data + i * sizeof(T), sizeof(T));
        double value = static_cast<double>(sample) * factor;
        value = value < low ? low : value > high ? high : value;
        sample = static_cast<T>(value);
        std::memcpy(data + i * sizeof(T), &sample, sizeof(T));
    }
}

} // namespace

CVolumeChangeDirectShow::CVolumeChangeDirectShow(HRESULT* result)
    : CTransInPlaceFilter(L"volume change", nullptr, GUID_NULL, result, true)
{
}

HRESULT CVolumeChangeDirectShow::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualGUID(iid, __uuidof(IVolumeChangeDirectShow)))
        return GetInterface(static_cast<IVolumeChangeDirectShow*>(this), object);
    return CTransInPlaceFilter::NonDelegatingQueryInterface(iid, object);
}

HRESULT CVolumeChangeDirectShow::SetVolume(double factor)
{
    // NaN would slip through the clamps in Scale, since its comparisons are false, so a non-finite
    // factor becomes silence.
    volume_ = std::isfinite(factor) ? factor : 0.0;
    return S_OK;
}

HRESULT CVolumeChangeDirectShow::GetVolume(double* factor)
{
    if (!factor)
        return E_POINTER;
    *factor = volume_;
    return S_OK;
}

HRESULT CVolumeChangeDirectShow::CheckInputType(const CMediaType* type)
{
    if (!IsEqualGUID(type->majortype, MEDIATYPE_Audio) || !IsEqualGUID(type->subtype, MEDIASUBTYPE_PCM) ||
        !IsEqualGUID(type->formattype, FORMAT_WaveFormatEx) || !type->pbFormat || type->cbFormat < sizeof(WAVEFORMATEX))
        return VFW_E_TYPE_NOT_ACCEPTED;
    WAVEFORMATEX format;
    std::memcpy(&format, type->pbFormat, sizeof(format));
    if (format.wFormatTag == WAVE_FORMAT_PCM && format.cbSize == 0)
        return Consistent(format, true) ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
    // The extensible part that follows WAVEFORMATEX takes 22 bytes.
    if (format.wFormatTag != WAVE_FORMAT_EXTENSIBLE || type->cbFormat < sizeof(WAVEFORMATEXTENSIBLE) ||
        format.cbSize < 22)
        return VFW_E_TYPE_NOT_ACCEPTED;
    WAVEFORMATEXTENSIBLE extensible;
    std::memcpy(&extensible, type->pbFormat, sizeof(extensible));
    // Valid bits must fill the container, so 24 bits carried in 32 are refused.
    if (!Consistent(format, true) || extensible.Samples.wValidBitsPerSample != format.wBitsPerSample ||
        !IsEqualGUID(extensible.SubFormat, KSDATAFORMAT_SUBTYPE_PCM))
        return VFW_E_TYPE_NOT_ACCEPTED;
    return S_OK;
}

HRESULT CVolumeChangeDirectShow::SetMediaType(PIN_DIRECTION direction, const CMediaType* type)
{
    // The output side is skipped: the filter works in place, so the input type alone sets the
    // width.
    if (direction == PINDIR_INPUT && type->pbFormat && type->cbFormat >= sizeof(WAVEFORMATEX)) {
        WAVEFORMATEX format;
        std::memcpy(&format, type->pbFormat, sizeof(format));
        bytesPerSample_ = static_cast<std::uint16_t>(format.wBitsPerSample / 8);
    }
    return S_OK;
}

HRESULT CVolumeChangeDirectShow::Transform(IMediaSample* sample)
{
    BYTE* data = nullptr;
    if (FAILED(sample->GetPointer(&data)) || !data)
        return S_OK;
    // The factor is read once here, so one buffer gets one volume throughout.
    Scale(data, sample->GetActualDataLength(), bytesPerSample_, volume_);
    return S_OK;
}

void CVolumeChangeDirectShow::Scale(std::uint8_t* data, std::int32_t size, int bytesPerSample, double factor)
{
    if (bytesPerSample <= 0 || size <= 0)
        return;
    // Bytes of an incomplete last sample stay unchanged: 7 bytes of 16-bit data hold 3 samples.
    const std::int32_t count = size / bytesPerSample;
    switch (bytesPerSample) {
    case 1:
        for (std::int32_t i = 0; i < count; ++i) {
            // 8-bit PCM is unsigned around 128: 228 at factor 2 is 100 * 2 = 200, clamped to 127
            // and stored as 255.
            double value = (static_cast<double>(data[i]) - 128.0) * factor;
            value = value < -128.0 ? -128.0 : value > 127.0 ? 127.0 : value;
            data[i] = static_cast<std::uint8_t>(static_cast<int>(value + 128.0));
        }
        break;
    case 2:
        ScaleSigned<std::int16_t>(data, count, factor);
        break;
    case 4:
        ScaleSigned<std::int32_t>(data, count, factor);
        break;
    default:
        break;
    }
}

CComPtr<IBaseFilter> CreateVolumeChangeDirectShow()
{
    HRESULT hr = S_OK;
    auto filter = std::make_unique<CVolumeChangeDirectShow>(&hr);
    if (FAILED(hr))
        throw CException(L"create volume change direct show");
    return HoldFilter(std::move(filter), L"create volume change direct show");
}

} // namespace libmedia
