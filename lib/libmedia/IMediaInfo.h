#pragma once

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace libmedia {

class IStream;

struct SVideoStreamInfo {
    /// The short name of FFmpeg's decoder for the stream.
    std::wstring codecName;
    std::int32_t width = 0;
    std::int32_t height = 0;
    /// The pixel aspect ratio, 1/1 when the file gives none.
    std::int32_t aspectNum = 1;
    std::int32_t aspectDen = 1;
};

struct SAudioStreamInfo {
    std::wstring codecName;
    std::int32_t channels = 0;
    std::int32_t sampleRate = 0;
};

/// An immutable snapshot of a media file's facts. Streams are numbered as the
/// demultiplexer numbers them: only video and audio, from 0 in file order; an
/// index below the count that is not video is audio.
class IMediaInfo {
public:
    virtual ~IMediaInfo() = default;
    /// Seconds; 0.0 when the container gives no duration.
    virtual double GetDuration() = 0;
    /// The container's short name as FFmpeg gives it ("wav", "matroska,webm").
    virtual const std::wstring& GetFormatName() = 0;
    virtual std::uint32_t GetStreamCount() = 0;
    virtual bool IsVideoStream(std::uint32_t index) = 0;
    /// Throw CException "bad stream index" for an index without a description of that kind.
    virtual const SVideoStreamInfo& GetVideoStream(std::uint32_t index) = 0;
    virtual const SAudioStreamInfo& GetAudioStream(std::uint32_t index) = 0;
};

/// Reads the facts through the stream (the name is a probing hint only); the
/// snapshot keeps nothing of the stream. Throws CException when the file has no
/// recognised container or a stream without a decoder ("find decoder").
boost::shared_ptr<IMediaInfo> CreateMediaInfo(IStream& stream, const std::wstring& fileName);

} // namespace libmedia
