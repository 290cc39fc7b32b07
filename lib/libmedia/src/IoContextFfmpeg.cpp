#include "IoContextFfmpeg.h"

#include <libmedia/Exception.h>
#include <libmedia/IStreamWrite.h>

#include <cstdio>

namespace libmedia {

CIoContextFfmpeg::CIoContextFfmpeg(IStream& stream, IStreamWrite* writer) : stream_(&stream), writer_(writer)
{
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    if (!buffer)
        throw CException(L"alloc buffer");
    context_ = avio_alloc_context(buffer, kBufferSize, writer ? 1 : 0, this, &ReadCallback,
                                  writer ? &WriteCallback : nullptr, &SeekCallback);
    if (!context_) {
        av_free(buffer);
        throw CException(L"init io context");
    }
}

CIoContextFfmpeg::~CIoContextFfmpeg()
{
    if (writer_)
        avio_flush(context_);
    // FFmpeg may have replaced the buffer it was given; the context's is the one to free.
    av_freep(&context_->buffer);
    avio_context_free(&context_);
}

int CIoContextFfmpeg::ReadCallback(void* opaque, std::uint8_t* buffer, int size)
{
    try {
        const auto read =
            static_cast<CIoContextFfmpeg*>(opaque)->stream_->Read(buffer, static_cast<std::uint64_t>(size));
        // FFmpeg keeps asking while a read returns 0, so the end has to be told.
        return read == 0 ? AVERROR_EOF : static_cast<int>(read);
    } catch (...) {
        return AVERROR(EIO);
    }
}

int CIoContextFfmpeg::WriteCallback(void* opaque, std::uint8_t* buffer, int size)
{
    // FFmpeg takes any count that is not an error for the whole buffer, so the
    // bytes are written to the last one or the write fails: a full disk must
    // not lose a recording's data unnoticed.
    try {
        IStreamWrite& stream = *static_cast<CIoContextFfmpeg*>(opaque)->writer_;
        const auto total = static_cast<std::uint64_t>(size);
        std::uint64_t written = 0;
        while (written < total) {
            const std::uint64_t count = stream.Write(buffer + written, total - written);
            if (count == 0)
                return AVERROR(EIO);
            written += count;
        }
        return size;
    } catch (...) {
        return AVERROR(EIO);
    }
}

std::int64_t CIoContextFfmpeg::SeekCallback(void* opaque, std::int64_t offset, int whence)
{
    try {
        IStream& stream = *static_cast<CIoContextFfmpeg*>(opaque)->stream_;
        switch (whence) {
        case SEEK_SET:
            stream.Seek(offset);
            return offset;
        case SEEK_CUR: {
            const std::int64_t position = stream.GetPosition() + offset;
            stream.Seek(position);
            return position;
        }
        case SEEK_END: {
            const std::int64_t position = stream.GetSize() + offset;
            stream.Seek(position);
            return position;
        }
        case AVSEEK_SIZE:
            return stream.GetSize();
        default:
            throw CException(L"unknown seek mode");
        }
    } catch (...) {
        return AVERROR(EIO);
    }
}

} // namespace libmedia
