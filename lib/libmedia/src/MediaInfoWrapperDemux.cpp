/*
 * Opens a media file once, in the constructor, and copies out its duration, format name and stream
 * descriptions. The demuxer is a local and is gone when the constructor returns, so the getters
 * answer from the copies and do not touch the stream.
 */
#include "MediaInfoWrapperDemux.h"

#include <libmedia/Exception.h>

#include "Demux.h"

#include <dvkutils/string_utils.h>

namespace libmedia {

CMediaInfoWrapperDemux::CMediaInfoWrapperDemux(IStream& stream, const std::wstring& fileName)
{
    CDemux demux(stream, fileName);
    const CTime duration = demux.GetDuration();
    // An unset duration is reported as 0.
    duration_ = duration.IsSet() ? duration.ToSeconds() : 0.0;
    formatName_ = demux.GetFormatName();
    streamCount_ = demux.GetStreamCount();
    // A stream goes into one map under its index in the file. With video at 0 and audio at 1,
    // GetAudioStream(0) throws.
    for (std::uint32_t index = 0; index < streamCount_; ++index) {
        const auto exposed = static_cast<std::int32_t>(index);
        if (demux.IsVideoStream(exposed)) {
            const CVideoParametersCoded& parameters = demux.GetVideoParameters(exposed);
            SVideoStreamInfo& info = video_[index];
            info.codecName = dvkutils::from_utf8(FindDecoder(parameters.codecId)->name);
            info.width = parameters.width;
            info.height = parameters.height;
            info.aspectNum = parameters.aspectNum;
            info.aspectDen = parameters.aspectDen;
        } else {
            const CAudioParametersCoded& parameters = demux.GetAudioParameters(exposed);
            SAudioStreamInfo& info = audio_[index];
            info.codecName = dvkutils::from_utf8(FindDecoder(parameters.codecId)->name);
            info.channels = parameters.channels;
            info.sampleRate = parameters.sampleRate;
        }
    }
}

// The index counts all streams, not just video ones. The reference stays good as long as this
// object, since the maps do not change after construction.
const SVideoStreamInfo& CMediaInfoWrapperDemux::GetVideoStream(std::uint32_t index)
{
    const auto found = video_.find(index);
    if (found == video_.end())
        throw CException(L"bad stream index");
    return found->second;
}

const SAudioStreamInfo& CMediaInfoWrapperDemux::GetAudioStream(std::uint32_t index)
{
    const auto found = audio_.find(index);
    if (found == audio_.end())
        throw CException(L"bad stream index");
    return found->second;
}

boost::shared_ptr<IMediaInfo> CreateMediaInfo(IStream& stream, const std::wstring& fileName)
{
    return boost::shared_ptr<IMediaInfo>(new CMediaInfoWrapperDemux(stream, fileName));
}

} // namespace libmedia
