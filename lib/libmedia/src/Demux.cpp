#include "Demux.h"

#include <libmedia/Exception.h>

#include <dvkutils/string_utils.h>

#include <algorithm>

namespace libmedia {

const char* const CDemux::kFormatWhitelist =
    "wav,w64,matroska,webm,mov,mp4,avi,asf,mp3,aac,ac3,flac,ogg,aiff,au,caf,flv,mpeg,mpegts,dv";

namespace {

/// FFmpeg's probe record with storage of its own; the 32 bytes after the data
/// stay zero, as the probers require.
class CProbeDataFfmpeg {
public:
    CProbeDataFfmpeg(const std::wstring& fileName, int size)
        : fileName_(dvkutils::wide_to_utf8(fileName)),
          buffer_(static_cast<std::uint8_t*>(av_mallocz(static_cast<std::size_t>(size) + AVPROBE_PADDING_SIZE)))
    {
        if (!buffer_)
            throw CException(L"alloc buffer for probe data");
        data_.filename = fileName_.c_str();
        data_.buf = buffer_;
        data_.buf_size = 0;
    }
    ~CProbeDataFfmpeg() { av_free(buffer_); }
    CProbeDataFfmpeg(const CProbeDataFfmpeg&) = delete;
    CProbeDataFfmpeg& operator=(const CProbeDataFfmpeg&) = delete;

    std::uint8_t* GetBuffer() const { return buffer_; }
    void SetFilled(int size) { data_.buf_size = size; }
    AVProbeData* Get() { return &data_; }

private:
    std::string fileName_;
    std::uint8_t* buffer_;
    AVProbeData data_{};
};

// Formats such as playlists, concatenation lists or references inside a movie
// would make FFmpeg open further files; none of them may.
int RefuseIoOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

bool IsWhitelisted(const AVInputFormat* format)
{
    return av_match_list(format->name, CDemux::kFormatWhitelist, ',') > 0;
}

bool BothSet(AVRational q)
{
    return q.num != 0 && q.den != 0;
}

std::int32_t ToInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

CDemux::CDemux(IStream& stream, const std::wstring& fileName) : io_(stream)
{
    Open(fileName);
    DescribeStreams();
}

CDemux::~CDemux() = default;

void CDemux::Open(const std::wstring& fileName)
{
    const AVInputFormat* format = nullptr;
    {
        // Every prober scans all the bytes it is given, and most files name
        // their container in their first ones: the probe starts small and
        // doubles until a prober is sure of a container the system reads, or
        // it holds the whole probe size (or file), which takes any container found.
        CProbeDataFfmpeg probe(fileName, kProbeSize);
        int filled = 0;
        int score = 0;
        for (int size = kFirstProbeSize;; size = std::min(size * 2, kProbeSize)) {
            const int read = avio_read(io_.Get(), probe.GetBuffer() + filled, size - filled);
            if (read > 0)
                filled += read;
            // An empty stream holds no container, whatever its name suggests.
            if (filled <= 0)
                throw CException(L"find format");
            probe.SetFilled(filled);
            format = av_probe_input_format3(probe.Get(), 1, &score);
            const bool whole = filled < size || size == kProbeSize;
            if (whole || (format && score > AVPROBE_SCORE_RETRY && IsWhitelisted(format)))
                break;
        }
        if (!format || !IsWhitelisted(format))
            throw CException(L"find format");
    }
    if (avio_seek(io_.Get(), 0, SEEK_SET) != 0)
        throw CException(L"seek to begin");

    AVFormatContext* context = avformat_alloc_context();
    if (!context)
        throw CException(L"open input stream");
    context->pb = io_.Get();
    context->flags |= AVFMT_FLAG_CUSTOM_IO;
    context->io_open = &RefuseIoOpen;
    context->format_whitelist = av_strdup(kFormatWhitelist);
    // On failure FFmpeg frees the context (but not the caller's I/O context).
    if (avformat_open_input(&context, "", format, nullptr) != 0)
        throw CException(L"open input stream");
    input_.reset(context);
    if (avformat_find_stream_info(context, nullptr) < 0)
        throw CException(L"find stream info");
    if (context->start_time != AV_NOPTS_VALUE)
        start_.Set(context->start_time, 1, AV_TIME_BASE);
}

void CDemux::DescribeStreams()
{
    std::int32_t exposed = 0;
    for (unsigned int i = 0; i < input_->nb_streams; ++i) {
        const AVStream* stream = input_->streams[i];
        const AVCodecParameters* codec = stream->codecpar;
        // A cover picture is shown as a video stream by FFmpeg; it is not one.
        if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
            continue;
        if (codec->codec_type == AVMEDIA_TYPE_VIDEO) {
            CVideoParametersCoded video;
            video.width = codec->width;
            video.height = codec->height;
            video.pixelFormat = codec->format;
            AVRational rate{25, 1};
            if (BothSet(stream->r_frame_rate))
                rate = stream->r_frame_rate;
            else if (BothSet(stream->avg_frame_rate))
                rate = stream->avg_frame_rate;
            video.frameRateNum = rate.num;
            video.frameRateDen = rate.den;
            // Containers now keep the aspect on the stream as often as on the codec.
            AVRational aspect{1, 1};
            if (BothSet(codec->sample_aspect_ratio))
                aspect = codec->sample_aspect_ratio;
            else if (BothSet(stream->sample_aspect_ratio))
                aspect = stream->sample_aspect_ratio;
            video.aspectNum = aspect.num;
            video.aspectDen = aspect.den;
            video.extradata = CopyExtraData(codec->extradata, codec->extradata_size);
            video.codecId = codec->codec_id;
            video.hasBFrames = codec->video_delay != 0;
            video.bitsPerCodedSample = codec->bits_per_coded_sample;
            video_[exposed] = video;
        } else if (codec->codec_type == AVMEDIA_TYPE_AUDIO) {
            CAudioParametersCoded audio;
            audio.channels = codec->ch_layout.nb_channels;
            audio.sampleRate = codec->sample_rate;
            audio.sampleFormat = codec->format;
            audio.extradata = CopyExtraData(codec->extradata, codec->extradata_size);
            audio.frameSize = codec->frame_size;
            audio.blockAlign = codec->block_align;
            audio.bitsPerCodedSample = codec->bits_per_coded_sample;
            audio.codecId = codec->codec_id;
            audio.bitRate = ToInt32(codec->bit_rate);
            audio_[exposed] = audio;
        } else {
            continue;
        }
        indexes_[static_cast<std::int32_t>(i)] = exposed++;
    }
}

bool CDemux::ReadPacket(SPacketInfo& packet, std::int32_t* streamIndex)
{
    AVPacket* read = packet_.Get();
    std::map<std::int32_t, std::int32_t>::const_iterator exposed;
    for (;;) {
        av_packet_unref(read);
        const int result = av_read_frame(input_.get(), read);
        if (result == AVERROR(EAGAIN))
            continue;
        if (result != 0)
            return false;
        if (read->size == 0)
            continue;
        exposed = indexes_.find(read->stream_index);
        if (exposed != indexes_.end())
            break;
    }
    if (streamIndex)
        *streamIndex = exposed->second;

    // Encoders with a delay stamp their first packet before zero; it belongs at zero.
    // (-pts cannot overflow: a set pts is above the smallest value.)
    if (read->pts != AV_NOPTS_VALUE && read->pts < 0 && read->pts == read->dts && -read->pts == read->duration)
        read->pts = 0;
    const AVRational base = input_->streams[read->stream_index]->time_base;
    packet.pts.Set(read->pts, base.num, base.den);
    if (packet.pts.IsSet() && start_.IsSet())
        packet.pts -= start_;
    packet.dts.Set(read->dts, base.num, base.den);
    if (packet.dts.IsSet() && start_.IsSet())
        packet.dts -= start_;
    packet.data = read->data;
    packet.size = read->size;
    packet.key = (read->flags & AV_PKT_FLAG_KEY) != 0;
    if (read->pos != -1)
        packet.position = read->pos;
    return true;
}

void CDemux::Seek(const CTime& time, bool backward)
{
    CTime target(time);
    if (start_.IsSet())
        target += start_;
    if (av_seek_frame(input_.get(), -1, target.ToCount(1, AV_TIME_BASE), backward ? AVSEEK_FLAG_BACKWARD : 0) < 0)
        throw CException(L"seek frame");
}

CTime CDemux::GetDuration()
{
    return CTime(input_->duration, 1, AV_TIME_BASE);
}

std::wstring CDemux::GetFormatName()
{
    return dvkutils::from_utf8(input_->iformat->name);
}

std::uint32_t CDemux::GetStreamCount()
{
    return static_cast<std::uint32_t>(indexes_.size());
}

bool CDemux::IsVideoStream(std::int32_t index)
{
    return video_.count(index) != 0;
}

const CVideoParametersCoded& CDemux::GetVideoParameters(std::int32_t index)
{
    const auto found = video_.find(index);
    if (found == video_.end())
        throw CException(L"bad stream index");
    return found->second;
}

const CAudioParametersCoded& CDemux::GetAudioParameters(std::int32_t index)
{
    const auto found = audio_.find(index);
    if (found == audio_.end())
        throw CException(L"bad stream index");
    return found->second;
}

} // namespace libmedia
