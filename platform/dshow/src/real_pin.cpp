/*
 * Delivers the packets of an FFmpeg input as media samples and reopens the device when another
 * format is chosen. The pin owns at most one input, kept in input_ and replaced through Reopen,
 * while opened_ records the format it is in. SetFormat closes the old input before it calls the
 * opener, and goes back to the default if the device gives something else. FillBuffer reads from
 * input_ until a packet arrives while the graph runs, and leaves when the filter's stopping_ is
 * set.
 */
#include "real_pin.h"

#include "camera_modes.h"
#include "microphone_modes.h"
#include "packet.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavformat/avformat.h>
}

namespace dshow {

bool DeviceOpenOptions(const CMediaType& type, std::map<std::string, std::string>& options)
{
    return IsEqualGUID(type.majortype, MEDIATYPE_Audio) ? MicrophoneOpenOptions(type, options)
                                                        : CameraOpenOptions(type, options);
}

// Keeps the order of `modes` and drops repeats among them too: A opened with modes B, A, B gives
// A, B. SetFormat takes the front entry as the default, so the opened format must stay first.
std::vector<CMediaType> OfferedFormats(const CMediaType& opened, const std::vector<CMediaType>& modes)
{
    std::vector<CMediaType> formats{opened};
    for (const CMediaType& mode : modes) {
        if (std::none_of(formats.begin(), formats.end(), [&](const CMediaType& known) { return known == mode; }))
            formats.push_back(mode);
    }
    return formats;
}

// The frame rate is left out on purpose, while the sign of biHeight counts: 480 and -480 are
// different pictures. The format blocks are cast only after their sizes are checked.
bool OpenedAsWanted(const CMediaType& opened, const CMediaType& wanted)
{
    if (!IsEqualGUID(opened.majortype, wanted.majortype) || !IsEqualGUID(opened.subtype, wanted.subtype))
        return false;
    if (IsEqualGUID(wanted.majortype, MEDIATYPE_Audio)) {
        if (opened.cbFormat < sizeof(WAVEFORMATEX) || wanted.cbFormat < sizeof(WAVEFORMATEX))
            return false;
        const auto* first = reinterpret_cast<const WAVEFORMATEX*>(opened.pbFormat);
        const auto* second = reinterpret_cast<const WAVEFORMATEX*>(wanted.pbFormat);
        return first->nSamplesPerSec == second->nSamplesPerSec && first->nChannels == second->nChannels &&
               first->wBitsPerSample == second->wBitsPerSample;
    }
    if (opened.cbFormat < sizeof(VIDEOINFOHEADER) || wanted.cbFormat < sizeof(VIDEOINFOHEADER))
        return false;
    const auto& first = reinterpret_cast<const VIDEOINFOHEADER*>(opened.pbFormat)->bmiHeader;
    const auto& second = reinterpret_cast<const VIDEOINFOHEADER*>(wanted.pbFormat)->bmiHeader;
    return first.biWidth == second.biWidth && first.biHeight == second.biHeight;
}

// The list is moved into the base class, so opened_ is copied from formats_, which is filled by
// then, and not from the emptied parameter. The pin takes ownership of `input`.
CRealPin::CRealPin(CDeviceFilter* filter, DeviceOpener opener, AVFormatContext* input, std::vector<CMediaType> formats,
                   LONG sampleSize)
    : CCapturePin(filter, std::move(formats), false), opener_(std::move(opener)), opened_(formats_.front())
{
    Reopen(input, sampleSize);
}

CRealPin::~CRealPin()
{
    avformat_close_input(&input_);
}

void CRealPin::Reopen(AVFormatContext* input, LONG sampleSize)
{
    if (input_)
        avformat_close_input(&input_);
    input_ = input;
    if (!input_)
        return;
    sampleSize_ = sampleSize;
    // FFmpeg polls this during blocking calls and gives up when it returns 1, so a read waiting on
    // a silent device ends once stopping_ is set. The pin's address stays valid for as long as it
    // is needed, since the destructor closes the input.
    input_->interrupt_callback.callback = [](void* self) {
        return static_cast<CRealPin*>(self)->device_->stopping_ ? 1 : 0;
    };
    input_->interrupt_callback.opaque = this;
}

HRESULT CRealPin::SetFormat(AM_MEDIA_TYPE* type)
{
    CAutoLock lock(m_pLock);
    const HRESULT chosen = CCapturePin::SetFormat(type);
    if (FAILED(chosen))
        return chosen;
    // May refer into chosen_, so it must not be used once chosen_ is reset below.
    const CMediaType& wanted = chosen_ ? *chosen_ : formats_.front();
    // Choosing the current format again leaves the device open and running.
    if (wanted == opened_)
        return S_OK;
    std::map<std::string, std::string> options;
    CMediaType reopened;
    LONG sampleSize = 0;
    AVFormatContext* input = nullptr;
    // The format the device opened with is its default: opened without options.
    if (wanted == formats_.front() || DeviceOpenOptions(wanted, options)) {
        // The device is held by one open at a time.
        Reopen(nullptr);
        input = opener_(options, reopened, sampleSize);
    }
    if (input && OpenedAsWanted(reopened, wanted)) {
        Reopen(input, sampleSize);
        // Stores what was asked for rather than what the device reported, so the same request
        // compares equal next time even if the camera rounded its rate.
        opened_ = wanted;
        return S_OK;
    }
    // This input was never handed to Reopen, so it is closed here; the device could not be opened
    // again while it is held.
    if (input)
        avformat_close_input(&input);
    // What the device would not give: back to where it was.
    chosen_.reset();
    // When DeviceOpenOptions refused the type, the previous input is still open at this point and
    // has to be closed before the default can be opened.
    Reopen(nullptr);
    Reopen(opener_({}, reopened, sampleSize), sampleSize);
    opened_ = reopened;
    return VFW_E_INVALIDMEDIATYPE;
}

HRESULT CRealPin::DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request)
{
    request->cBuffers = std::max<LONG>(request->cBuffers, 4);
    // The largest of the three wins, so a suggestion of -1, meaning no preference, has no effect:
    // a request of 0 with a sampleSize_ of 17640 gives 17640.
    request->cbBuffer = std::max<LONG>({request->cbBuffer, sampleSize_, suggested_.cbBuffer});
    request->cbAlign = std::max<LONG>(request->cbAlign, 1);
    ALLOCATOR_PROPERTIES actual{};
    return allocator->SetProperties(request, &actual);
}

HRESULT CRealPin::FillBuffer(IMediaSample* sample)
{
    const PacketPtr packet = NewPacket();
    if (!packet)
        return E_OUTOFMEMORY;
    for (;;) {
        // Tested on each pass, since both an EAGAIN and a packet dropped while paused come back
        // here.
        if (device_->stopping_)
            return S_FALSE;
        if (!input_)
            return E_FAIL;
        const int read = av_read_frame(input_, packet.get());
        if (read == AVERROR(EAGAIN))
            continue;
        // An interrupted read also returns an error; stopping_ tells a requested stop from a
        // device that failed.
        if (read < 0)
            return device_->stopping_ ? S_FALSE : E_FAIL;
        // Only what arrives while the graph runs is captured.
        if (!device_->running_) {
            // Reading goes on while paused to keep the device's queue empty; otherwise the first
            // samples after Run would be old ones. The packet is reused, so its data is released
            // first.
            av_packet_unref(packet.get());
            continue;
        }
        break;
    }
    BYTE* data = nullptr;
    sample->GetPointer(&data);
    // A packet larger than the buffer is cut to fit rather than written past its end.
    const LONG size = std::min<LONG>(packet->size, sample->GetSize());
    std::memcpy(data, packet->data, static_cast<size_t>(size));
    sample->SetActualDataLength(size);
    CRefTime now;
    if (SUCCEEDED(device_->StreamTime(now))) {
        // The sample lasts one unit of 100 ns, the shortest span whose stop is after its start.
        // Without a stream time no time is set here.
        REFERENCE_TIME start = now.m_time, stop = now.m_time + 1;
        sample->SetTime(&start, &stop);
    }
    return S_OK;
}

} // namespace dshow
