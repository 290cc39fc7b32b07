#pragma once

// Small owners of FFmpeg objects: each frees its object and is never copied.

#include "Ffmpeg.h"

#include <cstdint>
#include <string>
#include <vector>

namespace libmedia {

/// An AVCodecContext; destruction closes the codec and frees the context.
class CCodecContextFfmpeg {
public:
    explicit CCodecContextFfmpeg(const AVCodec* codec = nullptr);
    ~CCodecContextFfmpeg();
    CCodecContextFfmpeg(const CCodecContextFfmpeg&) = delete;
    CCodecContextFfmpeg& operator=(const CCodecContextFfmpeg&) = delete;

    AVCodecContext* Get() const { return context_; }
    AVCodecContext* operator->() const { return context_; }

private:
    AVCodecContext* context_;
};

class CFrameFfmpeg {
public:
    CFrameFfmpeg();
    ~CFrameFfmpeg();
    CFrameFfmpeg(const CFrameFfmpeg&) = delete;
    CFrameFfmpeg& operator=(const CFrameFfmpeg&) = delete;

    AVFrame* Get() const { return frame_; }
    AVFrame* operator->() const { return frame_; }

private:
    AVFrame* frame_;
};

/// An AVPacket, empty or with a zero-padded payload of `size` bytes.
class CPacketFfmpeg {
public:
    CPacketFfmpeg();
    explicit CPacketFfmpeg(std::int32_t size);
    ~CPacketFfmpeg();
    CPacketFfmpeg(const CPacketFfmpeg&) = delete;
    CPacketFfmpeg& operator=(const CPacketFfmpeg&) = delete;

    AVPacket* Get() const { return packet_; }
    AVPacket* operator->() const { return packet_; }

private:
    AVPacket* packet_;
};

/// A byte buffer from av_malloc. `Resize` does not keep the contents.
class CBufferFfmpeg {
public:
    explicit CBufferFfmpeg(std::size_t size);
    ~CBufferFfmpeg();
    CBufferFfmpeg(const CBufferFfmpeg&) = delete;
    CBufferFfmpeg& operator=(const CBufferFfmpeg&) = delete;

    void Resize(std::size_t size);
    std::uint8_t* Get() const { return data_; }
    std::size_t GetSize() const { return size_; }

private:
    std::uint8_t* data_;
    std::size_t size_;
};

/// Gives the codec its own zero-padded copy of the extradata, which the codec
/// frees with itself; an empty vector leaves the context as it is.
void SetExtraData(AVCodecContext* context, const std::vector<std::uint8_t>& extradata);
/// The same for a stream of a file being written.
void SetExtraData(AVCodecParameters* parameters, const std::vector<std::uint8_t>& extradata);

/// A copy of FFmpeg's extradata bytes, empty when there are none.
std::vector<std::uint8_t> CopyExtraData(const std::uint8_t* data, int size);

const AVCodec* FindDecoder(std::int32_t codecId);
const AVCodec* FindEncoder(std::int32_t codecId);
const AVOutputFormat* FindOutputFormat(const std::wstring& name);
/// The wanted format when the codec lists it, else the codec's first; a codec
/// without a list supports only YUV 4:2:0. Motion-JPEG's encoder counts as
/// listing only its full-range YUV formats.
std::int32_t SelectPixelFormat(const AVCodec* codec, std::int32_t wanted);

} // namespace libmedia
