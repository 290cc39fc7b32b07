#pragma once

#include <cstdint>
#include <string>

namespace libpresentation::media {

/// One media file placed on the presentation timeline. The start is a time on
/// the timeline; the durations and trims are times within the file. All in ms.
class IMediaTrack {
public:
    virtual ~IMediaTrack() = default;

    virtual std::uint32_t GetStartTime() const = 0;
    virtual void SetStartTime(std::uint32_t milliseconds) = 0;
    /// The length of the whole file.
    virtual std::uint32_t GetMediaDuration() const = 0;
    /// Cut from the beginning of the media.
    virtual std::uint32_t GetTrimStart() const = 0;
    virtual void SetTrimStart(std::uint32_t milliseconds) = 0;
    /// Cut from the end of the media.
    virtual std::uint32_t GetTrimEnd() const = 0;
    virtual void SetTrimEnd(std::uint32_t milliseconds) = 0;
    /// The played duration: media duration less both trims.
    virtual std::uint32_t GetDuration() const = 0;
    /// A factor, 1.0 for the file's own level.
    virtual double GetVolume() const = 0;
    virtual void SetVolume(double volume) = 0;
    /// The file's full path; a track always refers to the same file.
    virtual std::wstring GetPath() const = 0;
};

} // namespace libpresentation::media
