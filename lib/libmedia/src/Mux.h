#pragma once

#include <libmedia/FfmpegInitializer.h>
#include <libmedia/MediaTypes.h>

#include "IMux.h"
#include "IoContextFfmpeg.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace libmedia {

class IStreamWrite;

/// One stream of a file to write: true and a CVideoParametersCoded, or false
/// and a CAudioParametersCoded.
using SMuxStream = std::pair<bool, const void*>;

/// Writes a container file through the caller's stream (never through FFmpeg's
/// own file access). The streams are fixed, and the header written, at
/// construction; the stream must outlive the multiplexer and be seekable, so
/// that FFmpeg can complete the header at the end. Files written from the same
/// packets are the same bytes.
class CMux : public IMux {
public:
    /// The descriptions are read during construction only.
    CMux(IStreamWrite& output, const std::vector<SMuxStream>& streams, const std::wstring& formatName);
    /// Flushes what FFmpeg buffered to the stream; writes no trailer.
    ~CMux() override;
    CMux(const CMux&) = delete;
    CMux& operator=(const CMux&) = delete;

    /// Throws "write frame" when FFmpeg refuses the packet or the output fails,
    /// for a stream index the file does not have, and after the trailer.
    void WriteFrame(const SPacketInfo& packet, std::int32_t stream) override;
    /// Throws "write trailer" when the end of the file cannot be written.
    void WriteTrailer() override;

private:
    struct FreeContext {
        // The I/O context is gone by then (it is flushed and freed first).
        void operator()(AVFormatContext* context) const
        {
            context->pb = nullptr;
            avformat_free_context(context);
        }
    };

    void AddStream(const SMuxStream& description);
    /// For a WAV file: once a second of sound has been written since the
    /// last time, writes the current sizes into the header.
    void RefreshWavSizes();

    CFfmpegInitializer guard_;
    std::unique_ptr<AVFormatContext, FreeContext> format_;
    // Declared after the format context, so it is flushed and freed first,
    // also when the constructor fails.
    CIoContextFfmpeg io_;
    bool finished_ = false;
    /// WAV only: where the samples start, a second of sound in bytes (0 for
    /// other files) and the end of the file when its sizes were last written.
    std::int64_t wavDataStart_ = 0;
    std::int64_t wavBytesPerSecond_ = 0;
    std::int64_t wavRefreshedAt_ = 0;
};

} // namespace libmedia
