#pragma once

#include <libtamberly/ITrackTask.h>

#include <mfc/sync_objects.h>

#include <win32/wait.h>

namespace fakes {

/// Holds a pool's worker until released, so that what is queued behind it stays queued.
class CBlockingTrackTask : public libtamberly::ITrackTask {
public:
    bool IsSameTask(const ITrackTask&) const override { return false; }
    void Execute(unsigned int, CEvent&) override
    {
        started.SetEvent();
        WaitForSingleObject(release, INFINITE);
    }
    CEvent started{FALSE, TRUE};
    CEvent release{FALSE, TRUE};
};

} // namespace fakes
