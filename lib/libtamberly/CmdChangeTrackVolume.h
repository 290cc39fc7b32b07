#pragma once

#include <libtamberly/CommandImpl.h>

#include <libpresentation/Forward.h>

namespace libtamberly {

/// Swaps the track's volume with the one it holds: the first execution applies
/// the requested factor, each undo or redo swaps back.
class CCmdChangeTrackVolume : public CCommandImpl<ICommand> {
public:
    CCmdChangeTrackVolume(libpresentation::media::IMediaTrack* track, double volume, const std::wstring& description);

protected:
    void ExecuteImpl() override { Swap(); }
    void UnexecuteImpl() override { Swap(); }

private:
    void Swap();

    double volume_;
    libpresentation::media::IMediaTrack* track_;
};

} // namespace libtamberly
