#pragma once

namespace libmedia {

/// While at least one guard exists, FFmpeg is set up for the engine (quiet
/// logging). Guards may be made and destroyed on any thread; a constructor
/// returns only once the set-up is complete.
class CFfmpegInitializer {
public:
    CFfmpegInitializer();
    ~CFfmpegInitializer();
    CFfmpegInitializer(const CFfmpegInitializer&) = delete;
    CFfmpegInitializer& operator=(const CFfmpegInitializer&) = delete;
};

} // namespace libmedia
