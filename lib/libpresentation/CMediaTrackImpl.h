#pragma once

#include <cstdint>
#include <string>

namespace libpresentation::media {

/// The values every track has, over the typed track interface. Nothing is
/// checked here: the loader and the editor's commands keep both trims together
/// below the media duration and the volume in range.
template <class TTrack>
class CMediaTrackImpl : public TTrack {
public:
    CMediaTrackImpl(const std::wstring& path, std::uint32_t start, std::uint32_t mediaDuration, std::uint32_t trimStart,
                    std::uint32_t trimEnd)
        : start_(start), media_duration_(mediaDuration), trim_start_(trimStart), trim_end_(trimEnd), path_(path)
    {
    }

    std::uint32_t GetStartTime() const override { return start_; }
    void SetStartTime(std::uint32_t milliseconds) override { start_ = milliseconds; }
    std::uint32_t GetMediaDuration() const override { return media_duration_; }
    std::uint32_t GetTrimStart() const override { return trim_start_; }
    void SetTrimStart(std::uint32_t milliseconds) override { trim_start_ = milliseconds; }
    std::uint32_t GetTrimEnd() const override { return trim_end_; }
    void SetTrimEnd(std::uint32_t milliseconds) override { trim_end_ = milliseconds; }
    /// 0 while the trims together cover the whole media (an edit may pass
    /// through such a state), never a wrapped-round length.
    std::uint32_t GetDuration() const override
    {
        if (trim_start_ >= media_duration_ || trim_end_ >= media_duration_ - trim_start_)
            return 0;
        return media_duration_ - trim_start_ - trim_end_;
    }
    double GetVolume() const override { return volume_; }
    void SetVolume(double volume) override { volume_ = volume; }
    std::wstring GetPath() const override { return path_; }

private:
    std::uint32_t start_;
    std::uint32_t media_duration_;
    std::uint32_t trim_start_;
    std::uint32_t trim_end_;
    std::wstring path_;
    double volume_ = 1.0;
};

} // namespace libpresentation::media
