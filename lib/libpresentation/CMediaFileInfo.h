#pragma once

#include <cstdint>
#include <string>

namespace libpresentation::media {

/// The validated facts of one media file. Every constructor checks the record
/// and throws CException: "zero duration", "zero width", "zero height", "zero
/// channels", "zero sample rate" (in that order). A pixel aspect ratio that is
/// not a finite positive number is taken as 1.0.
class CMediaFileInfo {
public:
    /// Video with sound.
    CMediaFileInfo(std::uint32_t duration, std::uint32_t width, std::uint32_t height, double pixelAspect,
                   std::uint32_t channels, std::uint32_t sampleRate);
    /// Video without sound.
    CMediaFileInfo(std::uint32_t duration, std::uint32_t width, std::uint32_t height, double pixelAspect);
    /// Sound only.
    CMediaFileInfo(std::uint32_t duration, std::uint32_t channels, std::uint32_t sampleRate);

    bool HasAudio() const { return has_audio_; }
    bool HasVideo() const { return has_video_; }
    /// In ms.
    std::uint32_t GetDuration() const { return duration_; }
    /// The video getters throw CException "video not found" without video.
    std::uint32_t GetWidth() const;
    std::uint32_t GetHeight() const;
    double GetPixelAspect() const;
    /// The audio getters throw CException "audio not found" without sound.
    std::uint32_t GetChannels() const;
    std::uint32_t GetSampleRate() const;

private:
    CMediaFileInfo() = default;
    void Validate() const;

    bool has_audio_ = false;
    bool has_video_ = false;
    std::uint32_t duration_ = 0;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    std::uint32_t channels_ = 0;
    std::uint32_t sample_rate_ = 0;
    double pixel_aspect_ = 1.0;

    friend CMediaFileInfo GetMediaFileInfo(const std::wstring& path);
};

/// Probes a file through the media engine. Throws CException "get media info
/// file not found" for a path that names nothing, "media with negative
/// duration", "media tracks not found" for a file without sound or pictures,
/// and the record's checks; the media engine's failures pass as libmedia::CException.
CMediaFileInfo GetMediaFileInfo(const std::wstring& path);

} // namespace libpresentation::media
