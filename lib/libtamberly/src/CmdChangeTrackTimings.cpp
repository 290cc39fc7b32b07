/*
 * Undoable change of a track's start time and both trims, treated as one step. The constructor
 * saves the track's current three values next to the new ones, and Apply writes either set.
 */
#include <libtamberly/CmdChangeTrackTimings.h>

#include <libpresentation/IMediaTrack.h>

namespace libtamberly {

CCmdChangeTrackTimings::CCmdChangeTrackTimings(libpresentation::media::IMediaTrack* track, std::uint32_t start,
                                               std::uint32_t trimStart, std::uint32_t trimEnd,
                                               const std::wstring& description)
    : CCommandImpl(description), track_(track), oldStart_(track->GetStartTime()), oldTrimStart_(track->GetTrimStart()),
      oldTrimEnd_(track->GetTrimEnd()), newStart_(start), newTrimStart_(trimStart), newTrimEnd_(trimEnd)
{
}

void CCmdChangeTrackTimings::ExecuteImpl()
{
    Apply(newStart_, newTrimStart_, newTrimEnd_);
}

void CCmdChangeTrackTimings::UnexecuteImpl()
{
    Apply(oldStart_, oldTrimStart_, oldTrimEnd_);
}

// Execute and undo share this, so a timing added here is changed and restored alike. The setters
// run in the same order both ways.
void CCmdChangeTrackTimings::Apply(std::uint32_t start, std::uint32_t trimStart, std::uint32_t trimEnd)
{
    track_->SetStartTime(start);
    track_->SetTrimStart(trimStart);
    track_->SetTrimEnd(trimEnd);
}

} // namespace libtamberly
