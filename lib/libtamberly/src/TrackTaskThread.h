#pragma once

#include <mfc/sync_objects.h>
#include <mfc/win_thread.h>

#include <boost/shared_ptr.hpp>

namespace libtamberly {

class ITrackTask;

/// One worker of a track task pool: runs its task once on its own thread and
/// signals its slot's done event; the object deletes itself when its thread ends.
class CTrackTaskThread : public CWinThread {
    DECLARE_DYNCREATE(CTrackTaskThread)
public:
    CTrackTaskThread() = default;

    void Prepare(CEvent* done, CEvent* cancel, unsigned int slot, const boost::shared_ptr<ITrackTask>& task);

    BOOL InitInstance() override { return TRUE; }
    int Run() override;
    int ExitInstance() override;

private:
    CEvent* done_ = nullptr;
    CEvent* cancel_ = nullptr;
    unsigned int slot_ = 0;
    boost::shared_ptr<ITrackTask> task_;
};

} // namespace libtamberly
