/*
 * Holds a snapshot of a media file's properties behind IMediaInfo, filled by the constructor and
 * unchanged afterwards.
 */
#pragma once

#include <libmedia/IMediaInfo.h>

#include <map>

namespace libmedia {

class CMediaInfoWrapperDemux : public IMediaInfo {
public:
    CMediaInfoWrapperDemux(IStream& stream, const std::wstring& fileName);

    double GetDuration() override { return duration_; }
    const std::wstring& GetFormatName() override { return formatName_; }
    std::uint32_t GetStreamCount() override { return streamCount_; }
    // Also false for an index past the last stream, so it has to be checked against GetStreamCount
    // first.
    bool IsVideoStream(std::uint32_t index) override { return video_.count(index) != 0; }
    const SVideoStreamInfo& GetVideoStream(std::uint32_t index) override;
    const SAudioStreamInfo& GetAudioStream(std::uint32_t index) override;

private:
    double duration_ = 0.0;
    std::wstring formatName_;
    std::uint32_t streamCount_ = 0;
    // Both maps are keyed by the file's stream index, so no key is in both.
    std::map<std::uint32_t, SAudioStreamInfo> audio_;
    std::map<std::uint32_t, SVideoStreamInfo> video_;
};

} // namespace libmedia
