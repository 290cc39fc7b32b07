/*
 * Gives FFmpeg objects C++ lifetimes: constructors allocate or throw CException, destructors free.
 * The free functions beside them copy extradata in and out of FFmpeg structures and look up
 * codecs, containers and pixel formats. The Find functions throw rather than return null, so
 * callers can use the result unchecked.
 */
#include "FfmpegHolders.h"

#include <libmedia/Exception.h>

#include <dvkutils/string_utils.h>

#include <cstring>

namespace libmedia {

CCodecContextFfmpeg::CCodecContextFfmpeg(const AVCodec* codec) : context_(avcodec_alloc_context3(codec))
{
    if (!context_)
        throw CException(L"alloc codec context");
}

CCodecContextFfmpeg::~CCodecContextFfmpeg()
{
    avcodec_free_context(&context_);
}

CFrameFfmpeg::CFrameFfmpeg() : frame_(av_frame_alloc())
{
    if (!frame_)
        throw CException(L"alloc frame");
}

CFrameFfmpeg::~CFrameFfmpeg()
{
    av_frame_free(&frame_);
}

CPacketFfmpeg::CPacketFfmpeg() : packet_(av_packet_alloc())
{
    if (!packet_)
        throw CException(L"create packet");
}

// Once the delegated constructor has finished, the object counts as built and its destructor runs
// even if this body throws. av_packet_free nulls packet_, so that second free does nothing.
CPacketFfmpeg::CPacketFfmpeg(std::int32_t size) : CPacketFfmpeg()
{
    if (av_new_packet(packet_, size) != 0) {
        av_packet_free(&packet_);
        throw CException(L"create packet");
    }
}

CPacketFfmpeg::~CPacketFfmpeg()
{
    av_packet_free(&packet_);
}

CBufferFfmpeg::CBufferFfmpeg(std::size_t size) : data_(static_cast<std::uint8_t*>(av_malloc(size))), size_(size)
{
    if (!data_)
        throw CException(L"alloc encode buffer");
}

CBufferFfmpeg::~CBufferFfmpeg()
{
    av_free(data_);
}

// The new block is allocated before the old one is freed, so a failure leaves the buffer and its
// size as they were.
void CBufferFfmpeg::Resize(std::size_t size)
{
    auto* data = static_cast<std::uint8_t*>(av_malloc(size));
    if (!data)
        throw CException(L"resize buffer");
    av_free(data_);
    data_ = data;
    size_ = size;
}

namespace {

// FFmpeg later frees this memory itself, so it must come from av_malloc's family. The copy is
// complete before the old bytes go, and a failed allocation leaves data and size untouched. The
// size excludes the zeroed padding, which FFmpeg's bitstream readers may read into.
void ReplaceExtraData(std::uint8_t*& data, int& size, const std::vector<std::uint8_t>& extradata)
{
    if (extradata.empty())
        return;
    auto* copy = static_cast<std::uint8_t*>(av_mallocz(extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!copy)
        throw CException(L"alloc extradata");
    std::memcpy(copy, extradata.data(), extradata.size());
    av_freep(&data);
    data = copy;
    size = static_cast<int>(extradata.size());
}

// Motion-JPEG's encoder lists the limited-range YUV formats too, but it refuses
// to open with them unless told to write non-standard files.
bool IsFullRangeYuv(AVPixelFormat format)
{
    return format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P ||
           format == AV_PIX_FMT_YUVJ440P || format == AV_PIX_FMT_YUVJ411P;
}

// Only the Motion-JPEG encoder is narrowed; its decoder and other codecs may use any format they
// list.
bool IsChoice(const AVCodec* codec, AVPixelFormat format)
{
    return codec->id != AV_CODEC_ID_MJPEG || !av_codec_is_encoder(codec) || IsFullRangeYuv(format);
}

} // namespace

void SetExtraData(AVCodecContext* context, const std::vector<std::uint8_t>& extradata)
{
    ReplaceExtraData(context->extradata, context->extradata_size, extradata);
}

void SetExtraData(AVCodecParameters* parameters, const std::vector<std::uint8_t>& extradata)
{
    ReplaceExtraData(parameters->extradata, parameters->extradata_size, extradata);
}

std::vector<std::uint8_t> CopyExtraData(const std::uint8_t* data, int size)
{
    if (!data || size <= 0)
        return {};
    return std::vector<std::uint8_t>(data, data + size);
}

const AVCodec* FindDecoder(std::int32_t codecId)
{
    const AVCodec* codec = avcodec_find_decoder(static_cast<AVCodecID>(codecId));
    if (!codec)
        throw CException(L"find decoder");
    return codec;
}

const AVCodec* FindEncoder(std::int32_t codecId)
{
    const AVCodec* codec = avcodec_find_encoder(static_cast<AVCodecID>(codecId));
    if (!codec)
        throw CException(L"find encoder");
    return codec;
}

// The lookup goes by short name alone, with no file name or MIME type to guess from.
const AVOutputFormat* FindOutputFormat(const std::wstring& name)
{
    const AVOutputFormat* format = av_guess_format(dvkutils::to_utf8(name).c_str(), nullptr, nullptr);
    if (!format)
        throw CException(L"find output format");
    return format;
}

// Asking Motion-JPEG's encoder for AV_PIX_FMT_YUV420P skips that entry as no choice, so the first
// full-range format in its list is returned instead.
std::int32_t SelectPixelFormat(const AVCodec* codec, std::int32_t wanted)
{
    if (!codec->pix_fmts)
        return AV_PIX_FMT_YUV420P;
    const AVPixelFormat* first = nullptr;
    for (const AVPixelFormat* format = codec->pix_fmts; *format != AV_PIX_FMT_NONE; ++format) {
        if (!IsChoice(codec, *format))
            continue;
        if (*format == wanted)
            return wanted;
        if (!first)
            first = format;
    }
    // If every listed format was skipped, the list's first entry is still returned.
    return first ? *first : codec->pix_fmts[0];
}

} // namespace libmedia
