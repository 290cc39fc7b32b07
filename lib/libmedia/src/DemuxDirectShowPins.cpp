/*
 * Brings decoded frames into the media types that the graph agrees on. The video pin offers a
 * table of pixel layouts; the type chosen fixes the subtype and stride, by which it builds its
 * decoding chain, sizes its buffers and lays out rows. The audio pin derives its PCM format from
 * the stream alone, so it builds its chain at construction and accepts no other format. In both,
 * the decoder feeds the pin directly when the formats agree and through a converter otherwise;
 * either way the frames arrive in CPin::OnFrame, which calls CopyFrame.
 */
#include "DemuxDirectShowPins.h"

#include "DecoderAudio.h"
#include "DecoderVideo.h"
#include "Ffmpeg.h"
#include "FilterAudio.h"
#include "FilterVideo.h"

#include <libmedia/Exception.h>

#include <algorithm>
#include <cstring>

namespace libmedia {

namespace {

struct SPlaybackSubtype {
    GUID subtype;
    std::int32_t pixelFormat;
    WORD bitsPerPixel;
};

// Offered downstream in this order. A new subtype must also be added to IsPlanar or IsPacked:
// otherwise its sizes are 0 and CopyFrame leaves the sample empty.
const SPlaybackSubtype kPlaybackSubtypes[] = {
    {MEDIASUBTYPE_YV12, AV_PIX_FMT_YUV420P, 12},
    {MEDIASUBTYPE_NV12, AV_PIX_FMT_NV12, 12},
    {MEDIASUBTYPE_YUY2, AV_PIX_FMT_YUYV422, 16},
    {MEDIASUBTYPE_UYVY, AV_PIX_FMT_UYVY422, 16},
};

const SPlaybackSubtype* FindSubtype(const GUID& subtype)
{
    for (const auto& row : kPlaybackSubtypes) {
        if (IsEqualGUID(row.subtype, subtype))
            return &row;
    }
    return nullptr;
}

bool IsPlanar(const GUID& subtype)
{
    return IsEqualGUID(subtype, MEDIASUBTYPE_YV12) || IsEqualGUID(subtype, MEDIASUBTYPE_NV12);
}

bool IsPacked(const GUID& subtype)
{
    return IsEqualGUID(subtype, MEDIASUBTYPE_YUY2) || IsEqualGUID(subtype, MEDIASUBTYPE_UYVY);
}

// Copies `copied` bytes of each row read `rowBytes` apart to rows `stride` apart.
void CopyRows(const std::uint8_t* from, std::uint32_t rowBytes, std::uint32_t copied, std::uint32_t rows,
              std::uint8_t* to, std::uint32_t stride)
{
    for (std::uint32_t row = 0; row < rows; ++row)
        std::memcpy(to + static_cast<std::size_t>(row) * stride, from + static_cast<std::size_t>(row) * rowBytes,
                    copied);
}

} // namespace

// Video.

CDemuxDirectShow::CVideoPin::CVideoPin(CDemuxDirectShow* filter, HRESULT* result, int index,
                                       const CVideoParametersCoded* parameters)
    : CPin(filter, result, index), parameters_(parameters)
{
}

// Size of the picture without row padding, as announced in the media type. For 640x480 it is
// 307200 + 2 * 320 * 240 = 460800 bytes planar and 1280 * 480 = 614400 packed. An odd width rounds
// the chroma up, an odd height drops the last planar chroma row.
std::int32_t CDemuxDirectShow::CVideoPin::GetFrameSize(const GUID& subtype) const
{
    const auto w = static_cast<std::uint32_t>(parameters_->width);
    const auto h = static_cast<std::uint32_t>(parameters_->height);
    if (IsPlanar(subtype))
        return static_cast<std::int32_t>(w * h + ((w + 1) / 2) * (h / 2) * 2);
    if (IsPacked(subtype))
        return static_cast<std::int32_t>((w + 2 * ((w + 1) / 2)) * h);
    return 0;
}

// The same sums with the connection's stride in place of the width, giving the bytes CopyFrame
// produces: a stride of 704 over 480 rows takes 337920 + 168960 = 506880 bytes planar. A packed
// stride of 5 gives rows of 5 + 6 = 11 bytes.
std::int32_t CDemuxDirectShow::CVideoPin::GetLayoutSize(const GUID& subtype, std::int32_t stride) const
{
    const auto s = static_cast<std::uint32_t>(stride);
    const auto h = static_cast<std::uint32_t>(parameters_->height);
    if (IsPlanar(subtype))
        return static_cast<std::int32_t>(s * h + (h / 2) * ((s + 1) / 2) * 2);
    if (IsPacked(subtype)) {
        const std::uint32_t even = (s + 1) / 2 * 2;
        return static_cast<std::int32_t>((s + even) * h);
    }
    return 0;
}

std::int32_t CDemuxDirectShow::CVideoPin::GetBufferSize()
{
    return GetLayoutSize(subtype_, stride_);
}

HRESULT CDemuxDirectShow::CVideoPin::GetMediaType(int position, CMediaType* type)
{
    if (position < 0)
        return E_INVALIDARG;
    if (position >= static_cast<int>(sizeof(kPlaybackSubtypes) / sizeof(kPlaybackSubtypes[0])))
        return VFW_S_NO_MORE_ITEMS;
    const SPlaybackSubtype& row = kPlaybackSubtypes[position];
    type->InitMediaType();
    auto* header = reinterpret_cast<VIDEOINFOHEADER2*>(type->AllocFormatBuffer(sizeof(VIDEOINFOHEADER2)));
    if (!header)
        return E_OUTOFMEMORY;
    int num = 0, den = 0;
    // Pixel aspect times picture size gives the display aspect: 720x576 with pixels of 16:15 is
    // 11520:8640, reduced to 4:3. The products are formed in 64 bits, and the limit keeps the
    // result within an int.
    av_reduce(&num, &den, static_cast<std::int64_t>(parameters_->aspectNum) * parameters_->width,
              static_cast<std::int64_t>(parameters_->aspectDen) * parameters_->height, 2147483647);
    header->dwPictAspectRatioX = static_cast<DWORD>(num);
    header->dwPictAspectRatioY = static_cast<DWORD>(den);
    BITMAPINFOHEADER& bitmap = header->bmiHeader;
    bitmap.biSize = sizeof(BITMAPINFOHEADER);
    bitmap.biWidth = parameters_->width;
    bitmap.biHeight = parameters_->height;
    bitmap.biPlanes = 1;
    bitmap.biBitCount = row.bitsPerPixel;
    // For these subtypes the first GUID field is the FOURCC code itself.
    bitmap.biCompression = row.subtype.Data1;
    bitmap.biSizeImage = static_cast<DWORD>(GetFrameSize(row.subtype));
    type->SetType(&MEDIATYPE_Video);
    type->SetSubtype(&row.subtype);
    type->SetFormatType(&FORMAT_VideoInfo2);
    type->SetSampleSize(bitmap.biSizeImage);
    return S_OK;
}

HRESULT CDemuxDirectShow::CVideoPin::CheckMediaType(const CMediaType* type)
{
    if (!IsEqualGUID(type->majortype, MEDIATYPE_Video) || !IsEqualGUID(type->formattype, FORMAT_VideoInfo2) ||
        !type->pbFormat || type->cbFormat < sizeof(VIDEOINFOHEADER2) || !FindSubtype(type->subtype))
        return S_FALSE;
    VIDEOINFOHEADER2 header;
    std::memcpy(&header, type->pbFormat, sizeof(header));
    // A negative height marks top-down rows, so the magnitude is compared. A width above the
    // picture's is accepted, because a renderer may ask for padded rows; AdoptMediaType takes it
    // as the stride. A smaller one would make CopyFrame write past its rows.
    const LONG height = header.bmiHeader.biHeight < 0 ? -header.bmiHeader.biHeight : header.bmiHeader.biHeight;
    if (header.bmiHeader.biWidth < parameters_->width || height < parameters_->height)
        return S_FALSE;
    return S_OK;
}

// The type must already be known to hold a whole VIDEOINFOHEADER2, as the copy here does not
// check. Subtype and stride are set before CreateDecoder, which picks the output pixel format by
// the subtype.
HRESULT CDemuxDirectShow::CVideoPin::AdoptMediaType(const CMediaType& type)
{
    try {
        VIDEOINFOHEADER2 header;
        std::memcpy(&header, type.pbFormat, sizeof(header));
        stride_ = header.bmiHeader.biWidth;
        subtype_ = type.subtype;
        CreateDecoder(CTime(0.0));
        return S_OK;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT CDemuxDirectShow::CVideoPin::SetMediaType(const CMediaType* type)
{
    const HRESULT hr = CPin::SetMediaType(type);
    if (FAILED(hr))
        return hr;
    if (!type->pbFormat || type->cbFormat < sizeof(VIDEOINFOHEADER2))
        return E_FAIL;
    return AdoptMediaType(*type);
}

HRESULT CDemuxDirectShow::CVideoPin::FillBuffer(IMediaSample* sample)
{
    AM_MEDIA_TYPE* changed = nullptr;
    // A renderer changes the format in mid-stream by attaching a type to the sample; S_OK says
    // that there is one. The caller owns that type, so it is copied and then freed. It is adopted
    // before the base call because CopyFrame lays out rows by the stride set there.
    if (sample->GetMediaType(&changed) == S_OK && changed) {
        CMediaType type(*changed);
        DeleteMediaType(changed);
        if (CheckMediaType(&type) != S_OK)
            return E_FAIL;
        m_mt = type;
        if (FAILED(AdoptMediaType(type)))
            return E_FAIL;
    }
    return CPin::FillBuffer(sample);
}

void CDemuxDirectShow::CVideoPin::CreateDecoder(const CTime& start)
{
    const SPlaybackSubtype* row = FindSubtype(subtype_);
    if (!row) {
        // Not connected yet: the chain comes with the media type.
        SetDecoder(nullptr, nullptr);
        return;
    }
    auto decoder = boost::shared_ptr<CDecoderVideo>(new CDecoderVideo(*parameters_, start));
    if (parameters_->pixelFormat == row->pixelFormat) {
        decoder->SetListener(this);
        SetDecoder(decoder, nullptr);
        return;
    }
    // Frames run from the decoder through the listener and converter to the pin, keeping their
    // size and changing only the pixel format. The decoder is given a plain pointer to the
    // listener, so SetDecoder has to keep the listener, which in turn holds the converter.
    auto converter = boost::shared_ptr<CFilterVideo>(
        new CFilterVideo(*parameters_, parameters_->width, parameters_->height, row->pixelFormat));
    auto listener = boost::shared_ptr<CFilterListener>(new CFilterListener(converter));
    decoder->SetListener(listener.get());
    converter->SetListener(this);
    SetDecoder(decoder, listener);
}

void CDemuxDirectShow::CVideoPin::CopyFrame(const std::uint8_t* data, std::int32_t size, std::vector<std::uint8_t>& out)
{
    const auto w = static_cast<std::uint32_t>(parameters_->width);
    const auto h = static_cast<std::uint32_t>(parameters_->height);
    const auto s = static_cast<std::uint32_t>(stride_);
    const std::uint32_t chromaWidth = (w + 1) / 2;
    if (IsPlanar(subtype_)) {
        // The source rounds its chroma rows up, the output rounds them down. At a height of 5 each
        // source plane has 3 rows and 2 are copied, but V still starts after all 3.
        const std::uint32_t chromaPlane = ((h + 1) / 2) * chromaWidth;
        const bool yv12 = IsEqualGUID(subtype_, MEDIASUBTYPE_YV12);
        const std::uint64_t needed = static_cast<std::uint64_t>(w) * h + chromaPlane * (yv12 ? 2 : 2);
        if (static_cast<std::uint64_t>(size) < needed)
            throw CException(L"invalid frame size");
        out.assign(static_cast<std::size_t>(GetLayoutSize(subtype_, stride_)), 0);
        CopyRows(data, w, w, h, out.data(), s);
        std::uint8_t* chroma = out.data() + static_cast<std::size_t>(s) * h;
        const std::uint8_t* u = data + static_cast<std::size_t>(w) * h;
        // YV12 stores V before U, the reverse of the source, so the planes are swapped.
        if (yv12) {
            const std::uint32_t chromaStride = (s + 1) / 2;
            const std::uint8_t* v = u + chromaPlane;
            CopyRows(v, chromaWidth, chromaWidth, h / 2, chroma, chromaStride);
            CopyRows(u, chromaWidth, chromaWidth, h / 2, chroma + static_cast<std::size_t>(h / 2) * chromaStride,
                     chromaStride);
        } else {
            // NV12 has one chroma plane with U and V bytes interleaved, so a row is twice the
            // chroma width, and the output row is rounded up to an even length.
            CopyRows(u, chromaWidth * 2, chromaWidth * 2, h / 2, chroma, (s + 1) / 2 * 2);
        }
        return;
    }
    if (IsPacked(subtype_)) {
        // Two pixels share four bytes, so an odd width is rounded up to a whole pair: 5 pixels
        // take 12 bytes.
        const std::uint32_t rowBytes = 4 * chromaWidth;
        if (static_cast<std::uint64_t>(size) < static_cast<std::uint64_t>(rowBytes) * h)
            throw CException(L"invalid frame size");
        const std::uint32_t even = (s + 1) / 2 * 2;
        out.assign(static_cast<std::size_t>(s + even) * h, 0);
        // At an odd stride a row holds one byte less than the picture's last pair
        // of pixels needs: that byte is dropped rather than written past the row.
        CopyRows(data, rowBytes, std::min(rowBytes, s + even), h, out.data(), s + even);
    }
}

// Audio.

CDemuxDirectShow::CAudioPin::CAudioPin(CDemuxDirectShow* filter, HRESULT* result, int index,
                                       const CAudioParametersCoded* parameters)
    : CPin(filter, result, index), parameters_(parameters)
{
    CreateDecoder(CTime(0.0));
}

// Other formats, float and planar ones among them, are delivered as 16 bits. CreateDecoder derives
// its target format from this value, so the announced type and the data agree.
WORD CDemuxDirectShow::CAudioPin::BitsPerSample() const
{
    if (parameters_->sampleFormat == AV_SAMPLE_FMT_U8)
        return 8;
    if (parameters_->sampleFormat == AV_SAMPLE_FMT_S32)
        return 32;
    return 16;
}

WORD CDemuxDirectShow::CAudioPin::BlockAlign() const
{
    return static_cast<WORD>(parameters_->channels * BitsPerSample() / 8);
}

// 0 means that no speaker layout is given for this channel count; GetMediaType and CheckMediaType
// then leave out the extensible format.
DWORD CDemuxDirectShow::CAudioPin::ChannelMask() const
{
    switch (parameters_->channels) {
    case 1:
        return SPEAKER_FRONT_CENTER;
    case 2:
        return SPEAKER_FRONT_LEFT | SPEAKER_FRONT_RIGHT;
    case 6:
        return SPEAKER_FRONT_LEFT | SPEAKER_FRONT_RIGHT | SPEAKER_FRONT_CENTER | SPEAKER_LOW_FREQUENCY |
               SPEAKER_BACK_LEFT | SPEAKER_BACK_RIGHT;
    default:
        return 0;
    }
}

// Room for one second of sound: 48000 Hz stereo at 16 bits needs 192000 bytes. Longer frames are
// cut by SplitSample.
std::int32_t CDemuxDirectShow::CAudioPin::GetBufferSize()
{
    return static_cast<std::int32_t>(BlockAlign()) * parameters_->sampleRate;
}

HRESULT CDemuxDirectShow::CAudioPin::GetMediaType(int position, CMediaType* type)
{
    if (position < 0)
        return E_INVALIDARG;
    // With a speaker layout, position 0 is the extensible format and 1 the plain one; without it,
    // position 0 is the plain one.
    const bool extensible = ChannelMask() != 0;
    if (position >= (extensible ? 2 : 1))
        return VFW_S_NO_MORE_ITEMS;
    WAVEFORMATEXTENSIBLE format{};
    format.Format.nChannels = static_cast<WORD>(parameters_->channels);
    format.Format.nSamplesPerSec = static_cast<DWORD>(parameters_->sampleRate);
    format.Format.wBitsPerSample = BitsPerSample();
    format.Format.nBlockAlign = BlockAlign();
    format.Format.nAvgBytesPerSec = static_cast<DWORD>(format.Format.nBlockAlign) * format.Format.nSamplesPerSec;
    type->InitMediaType();
    type->SetType(&MEDIATYPE_Audio);
    type->SetSubtype(&MEDIASUBTYPE_PCM);
    type->SetFormatType(&FORMAT_WaveFormatEx);
    type->SetSampleSize(format.Format.nBlockAlign);
    BOOL made = FALSE;
    if (extensible && position == 0) {
        format.Format.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
        format.Format.cbSize = 22;
        format.Samples.wValidBitsPerSample = format.Format.wBitsPerSample;
        format.dwChannelMask = ChannelMask();
        format.SubFormat = KSDATAFORMAT_SUBTYPE_PCM;
        made = type->SetFormat(reinterpret_cast<const BYTE*>(&format), sizeof(WAVEFORMATEXTENSIBLE));
    } else {
        format.Format.wFormatTag = WAVE_FORMAT_PCM;
        format.Format.cbSize = 0;
        made = type->SetFormat(reinterpret_cast<const BYTE*>(&format.Format), sizeof(WAVEFORMATEX));
    }
    return made ? S_OK : E_OUTOFMEMORY;
}

HRESULT CDemuxDirectShow::CAudioPin::CheckMediaType(const CMediaType* type)
{
    if (!IsEqualGUID(type->majortype, MEDIATYPE_Audio) || !IsEqualGUID(type->subtype, MEDIASUBTYPE_PCM) ||
        !IsEqualGUID(type->formattype, FORMAT_WaveFormatEx) || !type->pbFormat || type->cbFormat < sizeof(WAVEFORMATEX))
        return S_FALSE;
    WAVEFORMATEX format;
    std::memcpy(&format, type->pbFormat, sizeof(format));
    // The fields must match exactly, as the pin converts neither the rate nor the channel count.
    // The derived ones are recomputed, so an inconsistent header is refused: 6 channels of 16 bits
    // at 48000 Hz must state 12 and 576000.
    const bool fieldsMatch = format.nChannels == parameters_->channels &&
                             format.nSamplesPerSec == static_cast<DWORD>(parameters_->sampleRate) &&
                             format.wBitsPerSample == BitsPerSample() &&
                             format.nBlockAlign == format.wBitsPerSample * format.nChannels / 8 &&
                             format.nAvgBytesPerSec == static_cast<DWORD>(format.nBlockAlign) * format.nSamplesPerSec;
    if (format.wFormatTag == WAVE_FORMAT_PCM)
        return fieldsMatch ? S_OK : S_FALSE;
    // Both the stated and the real length must cover the extension before the longer structure is
    // read.
    if (format.wFormatTag != WAVE_FORMAT_EXTENSIBLE || ChannelMask() == 0 ||
        type->cbFormat < sizeof(WAVEFORMATEXTENSIBLE) || format.cbSize < 22 || !fieldsMatch)
        return S_FALSE;
    WAVEFORMATEXTENSIBLE extensible;
    std::memcpy(&extensible, type->pbFormat, sizeof(extensible));
    if (extensible.Samples.wValidBitsPerSample != format.wBitsPerSample || extensible.dwChannelMask != ChannelMask() ||
        !IsEqualGUID(extensible.SubFormat, KSDATAFORMAT_SUBTYPE_PCM))
        return S_FALSE;
    return S_OK;
}

void CDemuxDirectShow::CAudioPin::CreateDecoder(const CTime& start)
{
    auto decoder = boost::shared_ptr<CDecoderAudio>(new CDecoderAudio(*parameters_, start));
    const WORD bits = BitsPerSample();
    const std::int32_t wanted = bits == 8 ? AV_SAMPLE_FMT_U8 : bits == 32 ? AV_SAMPLE_FMT_S32 : AV_SAMPLE_FMT_S16;
    // The decoder itself is asked, since its output format can differ from the one in the stream
    // parameters. Planar float, for example, goes through the converter to 16 bits, with channels
    // and rate unchanged.
    if (decoder->GetSampleFormat() == wanted) {
        decoder->SetListener(this);
        SetDecoder(decoder, nullptr);
        return;
    }
    CAudioParameters decoded;
    decoded.channels = parameters_->channels;
    decoded.sampleRate = parameters_->sampleRate;
    decoded.sampleFormat = decoder->GetSampleFormat();
    auto converter = boost::shared_ptr<CFilterAudio>(
        new CFilterAudio(decoded, wanted, parameters_->channels, parameters_->sampleRate));
    auto listener = boost::shared_ptr<CFilterListener>(new CFilterListener(converter));
    decoder->SetListener(listener.get());
    converter->SetListener(this);
    SetDecoder(decoder, listener);
}

void CDemuxDirectShow::CAudioPin::CopyFrame(const std::uint8_t* data, std::int32_t size, std::vector<std::uint8_t>& out)
{
    out.assign(data, data + (size > 0 ? size : 0));
}

// Cuts at a whole block, so that the channels stay together: with 12-byte blocks and a capacity of
// 1000, 83 blocks or 996 bytes stay. The rest is stamped 83 sample periods later, about 1.7 ms at
// 48000 Hz. The sample must hold more than the capacity, as it does when FillSample calls. A
// capacity below one block returns false, and FillSample then throws.
bool CDemuxDirectShow::CAudioPin::SplitSample(SSample& sample, std::size_t capacity, SSample& rest)
{
    const std::size_t unit = BlockAlign();
    const std::size_t kept = unit == 0 ? 0 : capacity / unit * unit;
    if (kept == 0)
        return false;
    rest.data.assign(sample.data.begin() + static_cast<std::ptrdiff_t>(kept), sample.data.end());
    rest.time = sample.time + CTime(static_cast<std::int32_t>(kept / unit), parameters_->sampleRate);
    sample.data.resize(kept);
    return true;
}

} // namespace libmedia
