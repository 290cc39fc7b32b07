#pragma once

#include <libmedia/Time.h>

#include <cstdint>
#include <vector>

namespace libmedia {

/// Keeps a run of sample blocks continuous in time: a block more than 0.1 s
/// after the expected time is preceded by silence, one that overlaps by more is
/// cut or dropped, and every block leaves with the time at which the previous
/// one ended.
class CAudioCorrection {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnSamples(const CTime& time, const std::uint8_t* data, std::int32_t size) = 0;
    };

    /// Throws CException "invalid audio parameters" for a format, channel count
    /// or rate that gives no whole sample frames. The listener is not owned; an
    /// unset `start` lets the first block's time (or 0 s) start the run.
    CAudioCorrection(std::int32_t sampleFormat, std::int32_t channels, std::int32_t sampleRate, IListener* listener,
                     const CTime& start);

    /// `time` may be unset: the block then follows the previous one.
    void Process(const CTime& time, const std::uint8_t* data, std::int32_t size);

private:
    std::int32_t sampleRate_;
    IListener* listener_;
    CTime expected_;
    std::int32_t bytesPerFrame_;
    std::uint8_t silence_;
    std::vector<std::uint8_t> silenceBuffer_;
};

} // namespace libmedia
