/*
 * Generates small media files whose sound and pictures follow fixed formulas, so that a test can
 * work out what it should read back. The writers add their streams to a CMuxer, collect packets
 * timed in seconds in one list, and pass the list to Write, which produces the whole file. PCM
 * packets are built by hand, while AAC and video go through FFmpeg encoders drained by
 * ReceivePackets. SampleValue and PictureLuma are the shared source of truth for both the writers
 * and the checking helpers.
 */
#include "MediaFixtures.h"

#include <libmedia/Exception.h>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fixtures {

namespace {

// Throws std::runtime_error, not libmedia's exception type, so that a broken fixture is told apart
// from an error of the library under test.
void Check(bool ok, const char* step)
{
    if (!ok)
        throw std::runtime_error(std::string("fixture: ") + step);
}

// One packet before muxing. Times are in seconds because the final time base of a stream is
// settled when the header is written; Write converts them then.
struct SPacket {
    int stream;
    double time;
    double duration;
    bool key;
    std::vector<std::uint8_t> data;
    /// Decoding time, when it differs from the presentation time.
    double decodeTime = NAN;
};

// Writes packets, timed in seconds, into a container file.
class CMuxer {
public:
    CMuxer(const std::string& path, const char* format)
    {
        Check(avformat_alloc_output_context2(&context_, nullptr, format, path.c_str()) >= 0, "output context");
        Check(avio_open(&context_->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0, "open output");
    }
    ~CMuxer()
    {
        // The I/O handle is stored in the context, so it has to be closed before the context is
        // freed.
        avio_closep(&context_->pb);
        avformat_free_context(context_);
    }

    AVStream* AddStream()
    {
        // The context owns the stream, so callers keep the pointer only while the muxer lives.
        AVStream* stream = avformat_new_stream(context_, nullptr);
        Check(stream != nullptr, "new stream");
        return stream;
    }
    /// Opens the encoder for this container and adds its stream.
    AVStream* AddEncodedStream(AVCodecContext* encoder, const AVCodec* codec)
    {
        // Some containers keep the codec headers once in the stream description instead of in the
        // packets. The encoder must know this before it is opened, since it produces those headers
        // on opening.
        if (context_->oformat->flags & AVFMT_GLOBALHEADER)
            encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(encoder, codec, nullptr) == 0, "open encoder");
        AVStream* stream = AddStream();
        // Copied after opening, when the encoder has filled in its headers and final settings.
        Check(avcodec_parameters_from_context(stream->codecpar, encoder) >= 0, "stream parameters");
        stream->time_base = encoder->time_base;
        return stream;
    }

    void Write(std::vector<SPacket>& packets)
    {
        // All streams must have been added by now. Writing the header may also replace the time
        // base a stream asked for.
        Check(avformat_write_header(context_, nullptr) >= 0, "write header");
        AVPacket* packet = av_packet_alloc();
        for (SPacket& p : packets) {
            // Read after the header for that reason. With a base of 1/1000, a time of 0.48 s
            // becomes 0.48 * 1000 / 1 = 480 ticks.
            const AVRational base = context_->streams[p.stream]->time_base;
            Check(av_new_packet(packet, static_cast<int>(p.data.size())) == 0, "new packet");
            std::memcpy(packet->data, p.data.data(), p.data.size());
            packet->stream_index = p.stream;
            packet->pts = std::llround(p.time * base.den / base.num);
            // NAN marks a packet that is decoded in the order it is shown, so both times are the
            // same.
            packet->dts = std::isnan(p.decodeTime) ? packet->pts : std::llround(p.decodeTime * base.den / base.num);
            packet->duration = std::llround(p.duration * base.den / base.num);
            packet->flags = p.key ? AV_PKT_FLAG_KEY : 0;
            // The muxer takes over the packet's data and leaves the packet blank for the next
            // round. It also orders packets of different streams by decoding time, which is why
            // the list may hold one whole stream after another.
            Check(av_interleaved_write_frame(context_, packet) == 0, "write packet");
        }
        av_packet_free(&packet);
        // Flushes packets still queued for interleaving and completes the file.
        Check(av_write_trailer(context_) == 0, "write trailer");
    }

private:
    AVFormatContext* context_ = nullptr;
};

// Describes a PCM stream by hand, as no encoder is there to fill in the parameters. Any sample
// format but packed float is described as 16-bit. Stereo 16-bit at 48000 Hz gives a block of 2 *
// 16 / 8 = 4 bytes and 4 * 8 * 48000 = 1536000 bits a second.
int AddAudio(CMuxer& muxer, const SAudioSpec& spec)
{
    AVStream* stream = muxer.AddStream();
    AVCodecParameters* codec = stream->codecpar;
    const bool isFloat = spec.sampleFormat == AV_SAMPLE_FMT_FLT;
    codec->codec_type = AVMEDIA_TYPE_AUDIO;
    codec->codec_id = isFloat ? AV_CODEC_ID_PCM_F32LE : AV_CODEC_ID_PCM_S16LE;
    codec->format = spec.sampleFormat;
    av_channel_layout_default(&codec->ch_layout, spec.channels);
    codec->sample_rate = spec.sampleRate;
    codec->bits_per_coded_sample = isFloat ? 32 : 16;
    codec->block_align = spec.channels * codec->bits_per_coded_sample / 8;
    codec->bit_rate = static_cast<std::int64_t>(codec->block_align) * 8 * spec.sampleRate;
    stream->time_base = AVRational{1, spec.sampleRate};
    return stream->index;
}

// Cuts the sound into packets of 1024 frames, the last one shorter: 48000 frames make 46 full
// packets and one of 48000 - 47104 = 896. The sample number runs on across packets, so the wave
// has no seams.
void AudioPackets(int stream, const SAudioSpec& spec, double startTime, std::vector<SPacket>& packets)
{
    const bool isFloat = spec.sampleFormat == AV_SAMPLE_FMT_FLT;
    const std::int64_t total = std::llround(spec.seconds * spec.sampleRate);
    for (std::int64_t first = 0; first < total; first += 1024) {
        const std::int64_t frames = std::min<std::int64_t>(1024, total - first);
        SPacket packet{stream,
                       startTime + static_cast<double>(first) / spec.sampleRate,
                       static_cast<double>(frames) / spec.sampleRate,
                       true,
                       {}};
        for (std::int64_t n = first; n < first + frames; ++n) {
            // Channels are interleaved: all values of one frame are stored before the next frame.
            for (int c = 0; c < spec.channels; ++c) {
                std::uint8_t bytes[4];
                if (isFloat) {
                    const float value = static_cast<float>(SampleValue(n, c));
                    std::memcpy(bytes, &value, 4);
                    packet.data.insert(packet.data.end(), bytes, bytes + 4);
                } else {
                    const std::int16_t value = SampleValue16(n, c);
                    std::memcpy(bytes, &value, 2);
                    packet.data.insert(packet.data.end(), bytes, bytes + 2);
                }
            }
        }
        packets.push_back(std::move(packet));
    }
}

// Takes every packet the encoder has ready, timed in its time base plus `offset` seconds.
void ReceivePackets(AVCodecContext* context, AVPacket* packet, int stream, double offset, std::vector<SPacket>& packets)
{
    const double unit = av_q2d(context->time_base);
    // Stops when the encoder wants more input or, after draining, has nothing left; neither case
    // is an error.
    while (avcodec_receive_packet(context, packet) == 0) {
        // A packet without a duration counts as one tick, which for the video encoder is one
        // picture.
        const double duration = packet->duration > 0 ? static_cast<double>(packet->duration) * unit : unit;
        // Both times are kept, because with B-frames packets arrive in decoding order and the two
        // differ.
        packets.push_back({stream, offset + static_cast<double>(packet->pts) * unit, duration,
                           (packet->flags & AV_PKT_FLAG_KEY) != 0,
                           std::vector<std::uint8_t>(packet->data, packet->data + packet->size),
                           offset + static_cast<double>(packet->dts) * unit});
        av_packet_unref(packet);
    }
}

// AAC from planar float; the encoder's priming gives the first packet a time before zero.
void AacPackets(CMuxer& muxer, const SAudioSpec& spec, std::vector<SPacket>& packets)
{
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_AAC);
    Check(encoder != nullptr, "aac encoder");
    AVCodecContext* context = avcodec_alloc_context3(encoder);
    context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    context->sample_rate = spec.sampleRate;
    av_channel_layout_default(&context->ch_layout, spec.channels);
    context->bit_rate = 128000;
    // Intensity stereo would rebuild one channel from the other: keep each its own.
    av_opt_set_int(context, "aac_is", 0, AV_OPT_SEARCH_CHILDREN);
    // Noise substitution would replace parts of the sound with random noise that no longer follows
    // SampleValue.
    av_opt_set_int(context, "aac_pns", 0, AV_OPT_SEARCH_CHILDREN);
    context->time_base = AVRational{1, spec.sampleRate};
    AVStream* stream = muxer.AddEncodedStream(context, encoder);

    AVFrame* frame = av_frame_alloc();
    frame->format = context->sample_fmt;
    // The encoder sets its frame size when opened, so the frame can be sized only after
    // AddEncodedStream.
    frame->nb_samples = context->frame_size;
    av_channel_layout_copy(&frame->ch_layout, &context->ch_layout);
    Check(av_frame_get_buffer(frame, 0) == 0, "audio frame");
    AVPacket* packet = av_packet_alloc();
    const std::int64_t total = std::llround(spec.seconds * spec.sampleRate);
    // Frames are always full, so the sound can run past spec.seconds: at 1024 samples a frame,
    // 48000 samples become 47 frames, or 48128 samples.
    for (std::int64_t first = 0; first < total; first += context->frame_size) {
        // The encoder may still hold a reference to the last buffer; this gives the frame a buffer
        // of its own before it is overwritten.
        Check(av_frame_make_writable(frame) == 0, "writable audio frame");
        for (int c = 0; c < spec.channels; ++c) {
            // Planar format: one separate array for each channel, unlike the interleaved PCM
            // packets.
            auto* plane = reinterpret_cast<float*>(frame->extended_data[c]);
            for (int i = 0; i < context->frame_size; ++i)
                plane[i] = static_cast<float>(SampleValue(first + i, c));
        }
        // Counted in samples, which matches the time base of one tick per sample.
        frame->pts = first;
        Check(avcodec_send_frame(context, frame) == 0, "encode sound");
        ReceivePackets(context, packet, stream->index, 0.0, packets);
    }
    // A null frame starts draining. Without it the packets the encoder still holds back would be
    // missing from the end.
    Check(avcodec_send_frame(context, nullptr) == 0, "drain aac encoder");
    ReceivePackets(context, packet, stream->index, 0.0, packets);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
}

// Encodes flat grey pictures, each with the brightness PictureLuma gives for its index. A key
// interval above 1 selects MPEG-4, which can predict one picture from another; otherwise
// Motion-JPEG makes each picture stand alone.
void VideoPackets(CMuxer& muxer, const SMatroskaSpec& spec, std::vector<SPacket>& packets)
{
    const AVCodec* encoder = avcodec_find_encoder(spec.keyInterval > 1 ? AV_CODEC_ID_MPEG4 : AV_CODEC_ID_MJPEG);
    Check(encoder != nullptr, "video encoder");
    AVCodecContext* context = avcodec_alloc_context3(encoder);
    context->width = spec.width;
    context->height = spec.height;
    // The J format marks full-range luma for Motion-JPEG, while the plain one means video range.
    // PictureGrey makes the same distinction.
    context->pix_fmt = spec.keyInterval > 1 ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_YUVJ420P;
    // One tick is one picture, so the picture index serves directly as its time: at 25 a second,
    // index 50 is 2 s.
    context->time_base = AVRational{1, spec.frameRate};
    if (spec.keyInterval > 1) {
        context->gop_size = spec.keyInterval;
        context->max_b_frames = spec.bFrames;
        context->bit_rate = 400000;
        // The pictures change their whole brightness each time; that is no scene cut.
        av_opt_set_int(context, "sc_threshold", 1000000000, AV_OPT_SEARCH_CHILDREN);
    }
    // Set before the encoder opens, so that it can go into the coded headers; the stream gets a
    // copy further down for the container.
    if (spec.aspectNum > 0)
        context->sample_aspect_ratio = AVRational{spec.aspectNum, spec.aspectDen};
    AVStream* stream = muxer.AddEncodedStream(context, encoder);
    stream->avg_frame_rate = AVRational{spec.frameRate, 1};
    if (spec.aspectNum > 0)
        stream->sample_aspect_ratio = context->sample_aspect_ratio;

    AVFrame* frame = av_frame_alloc();
    frame->width = spec.width;
    frame->height = spec.height;
    frame->format = context->pix_fmt;
    Check(av_frame_get_buffer(frame, 0) == 0, "frame buffer");
    AVPacket* packet = av_packet_alloc();
    for (int i = 0; i < spec.pictures; ++i) {
        Check(av_frame_make_writable(frame) == 0, "writable frame");
        // Filled line by line, because a line in memory may be longer than the picture is wide.
        for (int y = 0; y < spec.height; ++y)
            std::memset(frame->data[0] + y * frame->linesize[0], PictureLuma(i), spec.width);
        // Both colour planes are half as wide and high as the luma, and 128 is their neutral
        // value, so the picture is pure grey.
        for (int plane = 1; plane < 3; ++plane) {
            for (int y = 0; y < spec.height / 2; ++y)
                std::memset(frame->data[plane] + y * frame->linesize[plane], 128, spec.width / 2);
        }
        frame->pts = i;
        Check(avcodec_send_frame(context, frame) == 0, "encode picture");
        ReceivePackets(context, packet, stream->index, spec.startTime, packets);
    }
    // Pictures held back for reordering come out only now.
    Check(avcodec_send_frame(context, nullptr) == 0, "drain encoder");
    ReceivePackets(context, packet, stream->index, spec.startTime, packets);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
}

} // namespace

// An exception of another type is not caught here and reaches the test framework. A wrong message
// or no exception is recorded as a failure, and the test goes on.
void ExpectMediaError(const std::function<void()>& operation, const char* text)
{
    try {
        operation();
        ADD_FAILURE() << "no exception, expected \"" << text << "\"";
    } catch (const libmedia::CException& e) {
        EXPECT_STREQ(e.what(), text);
    }
}

double SampleValue(std::int64_t frame, int channel)
{
    // A slow chirp: no two stretches look alike, so a misplaced run shows.
    const double n = static_cast<double>(frame);
    // The second term shifts channels apart, so swapped channels are noticed. The size is at most
    // 0.5 + 0.1 * channel, which keeps channels 0 to 5 within full scale. Frame 0 of channel 1
    // gives 0.5 * sin(0.7) + 0.1, about 0.422.
    return 0.5 * std::sin(n * (0.02 + n * 1e-6) + channel * 0.7) + 0.1 * channel;
}

std::int16_t SampleValue16(std::int64_t frame, int channel)
{
    // Rounds to the nearest step: about 0.4221 * 32767 becomes 13831.
    return static_cast<std::int16_t>(std::lround(SampleValue(frame, channel) * 32767.0));
}

int PictureLuma(int index)
{
    // Index 1 gives 24, index 27 gives 16 + 216 = 232, and index 28 wraps to 16. Values thus stay
    // inside video range.
    return 16 + (index * 8) % 224;
}

int PictureGrey(int index, bool videoRange)
{
    const int luma = PictureLuma(index);
    // Maps 16 to 235 onto 0 to 255 in whole numbers: luma 24 gives 8 * 255 / 219 = 9, and 232
    // gives 251.
    return videoRange ? (luma - 16) * 255 / 219 : luma;
}

int PictureIndex(int grey, bool videoRange)
{
    int found = -1;
    for (int i = 0; i < 28; ++i) {
        // Neighbouring greys are at least 8 apart, so a tolerance of 3 matches one index at most.
        // In full range, 27 is 3 away from 24 and gives index 1, while 28 is 4 away from both 24
        // and 32 and gives -1.
        if (std::abs(grey - PictureGrey(i, videoRange)) <= 3)
            found = i;
    }
    return found;
}

void WriteWav(const std::string& path, const SAudioSpec& spec)
{
    CMuxer muxer(path, "wav");
    const int stream = AddAudio(muxer, spec);
    std::vector<SPacket> packets;
    AudioPackets(stream, spec, 0.0, packets);
    muxer.Write(packets);
}

void WriteMatroska(const std::string& path, const SMatroskaSpec& spec)
{
    // Streams get their index in the order they are added: pictures, subtitles, then sound. They
    // must all exist before Write puts out the header.
    CMuxer muxer(path, "matroska");
    std::vector<SPacket> packets;
    if (spec.video)
        VideoPackets(muxer, spec, packets);
    if (spec.subtitles) {
        AVStream* stream = muxer.AddStream();
        stream->codecpar->codec_type = AVMEDIA_TYPE_SUBTITLE;
        stream->codecpar->codec_id = AV_CODEC_ID_SUBRIP;
        stream->time_base = AVRational{1, 1000};
        const std::string texts[] = {"first line", "second line"};
        // The texts run from 0.3 to 0.8 s and from 0.9 to 1.4 s after the start time, so they
        // never overlap.
        for (int i = 0; i < 2; ++i)
            packets.push_back({stream->index, spec.startTime + 0.3 + i * 0.6, 0.5, true,
                               std::vector<std::uint8_t>(texts[i].begin(), texts[i].end())});
    }
    if (spec.audio && spec.sound.aac) {
        AacPackets(muxer, spec.sound, packets);
    } else if (spec.audio) {
        const int stream = AddAudio(muxer, spec.sound);
        AudioPackets(stream, spec.sound, spec.startTime, packets);
    }
    muxer.Write(packets);
}

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
}

CMemoryStream CMemoryStream::FromFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened stops here instead of giving an empty stream.
    Check(file.good(), "read fixture");
    return CMemoryStream(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
}

std::uint64_t CMemoryStream::Read(void* buffer, std::uint64_t size)
{
    const auto length = static_cast<std::int64_t>(bytes_.size());
    // At the end, or after a seek beyond it, nothing is read and the position stays.
    if (position_ >= length)
        return 0;
    // Near the end the read is cut short: with 10 bytes and position 8, a request for 4 returns 2.
    const std::uint64_t count = std::min<std::uint64_t>(size, static_cast<std::uint64_t>(length - position_));
    std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += static_cast<std::int64_t>(count);
    return count;
}

} // namespace fixtures
