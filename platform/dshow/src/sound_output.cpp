/*
 * Plays PCM sound through FFmpeg's output devices. Open picks a device and OpenDevice sets up a
 * muxer with one raw audio stream on it; Write then wraps each block of samples in a packet for
 * that stream. A null output_ marks a device that was given up, after which writes do nothing.
 */
#include "sound_output.h"

#include "packet.h"

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
}

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace dshow {

// Must run before a device format is looked up by name, or FFmpeg will not find it; repeated calls
// cost nothing.
void RegisterDeviceFormats()
{
    static std::once_flag registered;
    std::call_once(registered, [] { avdevice_register_all(); });
}

std::unique_ptr<CSoundOutput> CSoundOutput::Open(const WAVEFORMATEX& format)
{
    const char* asked = std::getenv("DSHOW_AUDIO_OUTPUT");
    const std::string choice = asked ? asked : "";
    if (choice == "none")
        return nullptr;
    // A device named in the environment is the only one tried: if it fails there is no fallback
    // and no message.
    if (!choice.empty())
        return OpenDevice(choice.c_str(), format);
    for (const char* device : {"pulse", "alsa"}) {
        if (std::unique_ptr<CSoundOutput> output = OpenDevice(device, format))
            return output;
    }
    static std::once_flag told;
    std::call_once(told,
                   [] { std::fputs("dshow: no sound output answers (PulseAudio, ALSA): playing silently\n", stderr); });
    return nullptr;
}

std::unique_ptr<CSoundOutput> CSoundOutput::OpenDevice(const char* device, const WAVEFORMATEX& format)
{
    AVCodecID codec = AV_CODEC_ID_NONE;
    switch (format.wBitsPerSample) {
    case 8:
        codec = AV_CODEC_ID_PCM_U8;
        break;
    case 16:
        codec = AV_CODEC_ID_PCM_S16LE;
        break;
    case 32:
        codec = AV_CODEC_ID_PCM_S32LE;
        break;
    // Other depths, such as 24 bits, are refused before any device is touched.
    default:
        return nullptr;
    }
    RegisterDeviceFormats();
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, device, "default") < 0 || !output)
        return nullptr;
    AVStream* stream = avformat_new_stream(output, nullptr);
    if (!stream) {
        avformat_free_context(output);
        return nullptr;
    }
    stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
    stream->codecpar->codec_id = codec;
    stream->codecpar->sample_rate = static_cast<int>(format.nSamplesPerSec);
    av_channel_layout_default(&stream->codecpar->ch_layout, format.nChannels);
    stream->codecpar->block_align = format.nBlockAlign;
    // One tick is one sample frame, which lets Write use its frame count as the time stamp.
    stream->time_base = AVRational{1, static_cast<int>(format.nSamplesPerSec)};
    // The trailer may only follow a header that was written, so this failure frees the context
    // alone.
    if (avformat_write_header(output, nullptr) < 0) {
        avformat_free_context(output);
        return nullptr;
    }
    return std::unique_ptr<CSoundOutput>(new CSoundOutput(output));
}

CSoundOutput::~CSoundOutput()
{
    if (output_) {
        av_write_trailer(output_);
        avformat_free_context(output_);
    }
}

void CSoundOutput::Write(const BYTE* data, LONG size)
{
    if (!output_ || !data || size <= 0)
        return;
    const PacketPtr packet = NewPacket();
    if (!packet || av_new_packet(packet.get(), size) < 0)
        return;
    std::memcpy(packet->data, data, static_cast<size_t>(size));
    const int align = output_->streams[0]->codecpar->block_align;
    // Stamps the packet with the frames written before it, then moves on: 17640 bytes in 4-byte
    // blocks advance the count by 4410.
    packet->pts = packet->dts = written_;
    written_ += align > 0 ? size / align : 0;
    packet->stream_index = 0;
    const int result = av_write_frame(output_, packet.get());
    if (result < 0) {
        av_write_trailer(output_);
        avformat_free_context(output_);
        // Keeps later writes and the destructor from using the freed context.
        output_ = nullptr;
    }
}

} // namespace dshow
