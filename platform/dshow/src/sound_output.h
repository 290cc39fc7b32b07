#pragma once

#include <dshow/types.h>

#include <memory>

struct AVFormatContext;

namespace dshow {

/// A sound card opened through FFmpeg's output devices, for the audio
/// renderer: PulseAudio when a server answers, else ALSA's default device,
/// else none (said once on standard error). The environment variable
/// DSHOW_AUDIO_OUTPUT names the one device format to use ("pulse" or "alsa"),
/// or "none" for silence (the tests' setting).
class CSoundOutput {
public:
    /// Null when silence is asked for or no output can be opened.
    static std::unique_ptr<CSoundOutput> Open(const WAVEFORMATEX& format);
    ~CSoundOutput();
    CSoundOutput(const CSoundOutput&) = delete;
    CSoundOutput& operator=(const CSoundOutput&) = delete;

    /// Hands the samples to the device; a device that fails is given up.
    void Write(const BYTE* data, LONG size);

private:
    static std::unique_ptr<CSoundOutput> OpenDevice(const char* device, const WAVEFORMATEX& format);
    explicit CSoundOutput(AVFormatContext* output) : output_(output) {}

    AVFormatContext* output_;
    long long written_ = 0;
};

/// Makes FFmpeg's device formats known (once for the process).
void RegisterDeviceFormats();

} // namespace dshow
