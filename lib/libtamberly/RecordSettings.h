#pragma once

#include <cstdint>
#include <string>

namespace libtamberly {

/// A camera picture format.
struct SVideoFormat {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    /// Frames per second.
    double frameRate = 0;
};

/// The recording devices (identifiers as the device enumerator reports them;
/// empty when none was chosen) and the camera format.
class CRecordSettings {
public:
    virtual ~CRecordSettings() = default;

    const std::wstring& GetAudioDevice() const { return audioDevice_; }
    void SetAudioDevice(const std::wstring& device) { audioDevice_ = device; }
    const std::wstring& GetVideoDevice() const { return videoDevice_; }
    void SetVideoDevice(const std::wstring& device) { videoDevice_ = device; }
    const SVideoFormat& GetVideoFormat() const { return videoFormat_; }
    /// Copies all three fields; the rate counts as exact.
    void SetVideoFormat(const SVideoFormat& format);
    /// Only the whole frames per second are known of a rate stored by an
    /// older version (29.97 was kept as 29).
    void SetVideoFormatTruncatedRate(const SVideoFormat& format);
    bool IsVideoFrameRateExact() const { return frameRateExact_; }

    /// Whether a device format is the chosen one: the same size and a rate
    /// within 0.001, or with the same whole frames per second when only those
    /// are known.
    bool MatchesVideoFormat(std::uint32_t width, std::uint32_t height, double frameRate) const;

private:
    std::wstring audioDevice_;
    std::wstring videoDevice_;
    SVideoFormat videoFormat_;
    bool frameRateExact_ = true;
};

} // namespace libtamberly
