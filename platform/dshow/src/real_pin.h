#pragma once

// The capture pin of a device opened with FFmpeg: its stream's packets as
// samples, stamped with the stream time at which they arrive. Choosing one of
// the formats it lists opens the device again in it.

#include "capture_device.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct AVFormatContext;

namespace dshow {

/// Opens the device with FFmpeg's `options` (none: its default) and describes
/// the stream it gives; null when it cannot be opened so.
using DeviceOpener = std::function<AVFormatContext*(const std::map<std::string, std::string>& options, CMediaType& type,
                                                    LONG& sampleSize)>;

/// The formats a device lists: the one it opened with first, then each of
/// `modes` not listed yet.
std::vector<CMediaType> OfferedFormats(const CMediaType& opened, const std::vector<CMediaType>& modes);
/// FFmpeg's options for opening a camera or microphone in `type`; false for a
/// type no device mode gives.
bool DeviceOpenOptions(const CMediaType& type, std::map<std::string, std::string>& options);
/// Whether a device opened for `wanted` gives it (a camera's rate may be
/// rounded otherwise than its list).
bool OpenedAsWanted(const CMediaType& opened, const CMediaType& wanted);

class CRealPin : public CCapturePin {
public:
    /// `formats` starts with the one `input` was opened in.
    CRealPin(CDeviceFilter* filter, DeviceOpener opener, AVFormatContext* input, std::vector<CMediaType> formats,
             LONG sampleSize);
    ~CRealPin() override;

    /// Opens the device in the chosen format (null: the default); when it
    /// cannot give it, reopens the default and clears the choice.
    HRESULT SetFormat(AM_MEDIA_TYPE* type) override;
    HRESULT DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request) override;
    HRESULT FillBuffer(IMediaSample* sample) override;

private:
    /// Reads from `input` from now on (null: nothing until the next), closing the last.
    void Reopen(AVFormatContext* input, LONG sampleSize = 0);

    DeviceOpener opener_;
    AVFormatContext* input_ = nullptr;
    LONG sampleSize_ = 0;
    CMediaType opened_;
};

} // namespace dshow
