#include "Mux.h"

#include <libmedia/Exception.h>
#include <libmedia/IStreamWrite.h>

#include "FfmpegHolders.h"

#include <cstdint>
#include <cstring>

namespace libmedia {

namespace {

AVFormatContext* AllocContext()
{
    AVFormatContext* context = avformat_alloc_context();
    if (!context)
        throw CException(L"create format context");
    return context;
}

} // namespace

CMux::CMux(IStreamWrite& output, const std::vector<SMuxStream>& streams, const std::wstring& formatName)
    : format_(AllocContext()), io_(output, &output)
{
    AVFormatContext* context = format_.get();
    context->pb = io_.Get();
    // The stream is ours: FFmpeg must neither open nor close it. Bit-exact
    // output leaves out what would differ between runs (identifiers, dates,
    // version texts).
    context->flags |= AVFMT_FLAG_CUSTOM_IO | AVFMT_FLAG_BITEXACT;
    context->oformat = FindOutputFormat(formatName);
    for (const SMuxStream& stream : streams)
        AddStream(stream);
    // A recording cut off by a crash keeps all but its last second: Matroska
    // closes a cluster every second, and a WAV file's sizes are brought up to
    // date every second of sound (see RefreshWavSizes).
    AVDictionary* options = nullptr;
    const bool matroska = std::strcmp(context->oformat->name, "matroska") == 0;
    if (matroska)
        av_dict_set(&options, "cluster_time_limit", "1000", 0);
    const int written = avformat_write_header(context, &options);
    av_dict_free(&options);
    if (written < 0)
        throw CException(L"write header");
    if (std::strcmp(context->oformat->name, "wav") == 0 && context->nb_streams == 1) {
        const AVCodecParameters* sound = context->streams[0]->codecpar;
        wavDataStart_ = avio_tell(context->pb);
        wavBytesPerSecond_ = static_cast<std::int64_t>(av_get_bits_per_sample(sound->codec_id)) / 8 *
                             sound->ch_layout.nb_channels * sound->sample_rate;
        wavRefreshedAt_ = wavDataStart_;
    }
    if (matroska || wavBytesPerSecond_ > 0)
        context->flush_packets = 1;
}

CMux::~CMux() = default;

void CMux::AddStream(const SMuxStream& description)
{
    AVStream* stream = avformat_new_stream(format_.get(), nullptr);
    if (!stream)
        throw CException(L"create stream");
    stream->id = 0;
    AVCodecParameters* parameters = stream->codecpar;
    if (!description.first) {
        const auto* audio = static_cast<const CAudioParametersCoded*>(description.second);
        parameters->codec_type = AVMEDIA_TYPE_AUDIO;
        parameters->codec_id = static_cast<AVCodecID>(audio->codecId);
        av_channel_layout_default(&parameters->ch_layout, audio->channels);
        parameters->sample_rate = audio->sampleRate;
        parameters->format = audio->sampleFormat;
        SetExtraData(parameters, audio->extradata);
        parameters->frame_size = audio->frameSize;
        parameters->block_align = audio->blockAlign;
        parameters->bits_per_coded_sample = audio->bitsPerCodedSample;
        return;
    }
    const auto& video = *static_cast<const CVideoParametersCoded*>(description.second);
    parameters->codec_type = AVMEDIA_TYPE_VIDEO;
    parameters->codec_id = static_cast<AVCodecID>(video.codecId);
    parameters->width = video.width;
    parameters->height = video.height;
    parameters->format = video.pixelFormat;
    // A wish only: the muxer picks the time base it writes in.
    const AVRational rate{video.frameRateNum, video.frameRateDen};
    if (rate.num > 0 && rate.den > 0) {
        stream->time_base = av_inv_q(rate);
        stream->avg_frame_rate = rate;
    }
    SetExtraData(parameters, video.extradata);
    parameters->video_delay = video.hasBFrames ? 1 : 0;
    if (video.aspectNum != video.aspectDen) {
        parameters->sample_aspect_ratio = AVRational{video.aspectNum, video.aspectDen};
        stream->sample_aspect_ratio = parameters->sample_aspect_ratio;
    }
    parameters->bits_per_coded_sample = video.bitsPerCodedSample;
}

void CMux::WriteFrame(const SPacketInfo& packet, std::int32_t stream)
{
    AVFormatContext* context = format_.get();
    if (finished_ || stream < 0 || static_cast<unsigned>(stream) >= context->nb_streams)
        throw CException(L"write frame");
    const AVRational base = context->streams[stream]->time_base;

    // The packet points at the caller's bytes; FFmpeg copies what it keeps.
    CPacketFfmpeg written;
    written->data = const_cast<std::uint8_t*>(packet.data);
    written->size = packet.size;
    if (packet.pts.IsSet())
        written->pts = packet.pts.ToCount(base.num, base.den);
    if (packet.dts.IsSet())
        written->dts = packet.dts.ToCount(base.num, base.den);
    written->stream_index = stream;
    written->flags = packet.key ? AV_PKT_FLAG_KEY : 0;
    if (av_interleaved_write_frame(context, written.Get()) != 0)
        throw CException(L"write frame");
    RefreshWavSizes();
}

void CMux::RefreshWavSizes()
{
    if (wavBytesPerSecond_ <= 0)
        return;
    AVIOContext* pb = format_->pb;
    const std::int64_t end = avio_tell(pb);
    if (end - wavRefreshedAt_ < wavBytesPerSecond_ || end - 8 > UINT32_MAX)
        return;
    // The RIFF size at offset 4 and the data size before the samples, as the
    // trailer writes them; then back to the end, where FFmpeg goes on.
    avio_seek(pb, 4, SEEK_SET);
    avio_wl32(pb, static_cast<unsigned int>(end - 8));
    avio_seek(pb, wavDataStart_ - 4, SEEK_SET);
    avio_wl32(pb, static_cast<unsigned int>(end - wavDataStart_));
    avio_seek(pb, end, SEEK_SET);
    avio_flush(pb);
    if (pb->error < 0)
        throw CException(L"write frame");
    wavRefreshedAt_ = end;
}

void CMux::WriteTrailer()
{
    if (finished_)
        throw CException(L"write trailer");
    finished_ = true;
    if (av_write_trailer(format_.get()) != 0)
        throw CException(L"write trailer");
}

} // namespace libmedia
