#pragma once

#include <dshow/types.h>

#include <memory>

struct AVFormatContext;

namespace dshow {

/// A sound card opened through FFmpeg's output devices, for the audio
/// renderer. Only when the environment variable DSHOW_AUDIO_OUTPUT names the
/// device format ("pulse" or "alsa"): the layer is silent otherwise.
class CSoundOutput {
public:
    /// Null when no output is asked for or it cannot be opened.
    static std::unique_ptr<CSoundOutput> Open(const WAVEFORMATEX& format);
    ~CSoundOutput();
    CSoundOutput(const CSoundOutput&) = delete;
    CSoundOutput& operator=(const CSoundOutput&) = delete;

    /// Hands the samples to the device; a device that fails is given up.
    void Write(const BYTE* data, LONG size);

private:
    explicit CSoundOutput(AVFormatContext* output) : output_(output) {}

    AVFormatContext* output_;
    long long written_ = 0;
};

/// Makes FFmpeg's device formats known (once for the process).
void RegisterDeviceFormats();

} // namespace dshow
