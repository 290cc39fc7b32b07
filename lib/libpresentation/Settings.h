#pragma once

#include <dvkutils/temp_folder.h>

#include <cstdint>
#include <string>

namespace libpresentation {

/// The values of the presentation library that belong to no one presentation.
/// One object per process, made at its first use and destroyed at exit, which
/// removes the private temporary folder with everything in it. It has no lock:
/// the application thread uses it.
class CSettings {
public:
    static CSettings& Instance();

    virtual ~CSettings();
    CSettings(const CSettings&) = delete;
    CSettings& operator=(const CSettings&) = delete;

    /// The duration of a slide without animation, advance time or transition;
    /// 5000 ms until set. Stored as given: the caller clamps it.
    std::uint32_t GetEmptySlideDuration() const { return empty_slide_duration_; }
    void SetEmptySlideDuration(std::uint32_t milliseconds) { empty_slide_duration_ = milliseconds; }

    /// The shortest duration of an animation step, in milliseconds.
    static std::uint32_t GetMinimumStepDuration() { return 1; }

    /// A folder of this process's own ("~temp_" + number + "_data" in "Corvale
    /// Tamberly" under the user's temporary folder), made on the first call; every
    /// later call gives the same one. Throws std::invalid_argument when no folder
    /// can be made; the next call tries again.
    std::wstring GetTempFolder();

private:
    CSettings() = default;

    dvkutils::temp_folder temp_folder_;
    std::uint32_t empty_slide_duration_ = 5000;
};

} // namespace libpresentation
