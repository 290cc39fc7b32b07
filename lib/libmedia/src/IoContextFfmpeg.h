#pragma once

#include "Ffmpeg.h"

#include <cstdint>

namespace libmedia {

class IStream;
class IStreamWrite;

/// FFmpeg's custom I/O over one of the engine's streams, with a 1 MiB buffer.
/// The stream is not owned. Errors of the stream never leave a callback: FFmpeg
/// sees them as AVERROR(EIO).
class CIoContextFfmpeg {
public:
    static constexpr int kBufferSize = 1048576;

    /// Reads from `stream`; with a `writer` (the same stream) FFmpeg may also write.
    explicit CIoContextFfmpeg(IStream& stream, IStreamWrite* writer = nullptr);
    ~CIoContextFfmpeg();
    CIoContextFfmpeg(const CIoContextFfmpeg&) = delete;
    CIoContextFfmpeg& operator=(const CIoContextFfmpeg&) = delete;

    AVIOContext* Get() const { return context_; }

    static int ReadCallback(void* opaque, std::uint8_t* buffer, int size);
    static int WriteCallback(void* opaque, std::uint8_t* buffer, int size);
    static std::int64_t SeekCallback(void* opaque, std::int64_t offset, int whence);

private:
    IStream* stream_;
    IStreamWrite* writer_;
    AVIOContext* context_ = nullptr;
};

} // namespace libmedia
