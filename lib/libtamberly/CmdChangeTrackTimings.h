#pragma once

#include <libtamberly/CommandImpl.h>

#include <libpresentation/Forward.h>

#include <cstdint>

namespace libtamberly {

/// Sets a track's start, trim start and trim end (in that order); undo sets
/// the values the track had when the command was made.
class CCmdChangeTrackTimings : public CCommandImpl<ICommand> {
public:
    /// The track belongs to the model and must outlive the command's use.
    CCmdChangeTrackTimings(libpresentation::media::IMediaTrack* track, std::uint32_t start, std::uint32_t trimStart,
                           std::uint32_t trimEnd, const std::wstring& description);

protected:
    void ExecuteImpl() override;
    void UnexecuteImpl() override;

private:
    void Apply(std::uint32_t start, std::uint32_t trimStart, std::uint32_t trimEnd);

    libpresentation::media::IMediaTrack* track_;
    std::uint32_t oldStart_;
    std::uint32_t oldTrimStart_;
    std::uint32_t oldTrimEnd_;
    std::uint32_t newStart_;
    std::uint32_t newTrimStart_;
    std::uint32_t newTrimEnd_;
};

} // namespace libtamberly
