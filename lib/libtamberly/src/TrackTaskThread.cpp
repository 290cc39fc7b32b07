#include "TrackTaskThread.h"

#include <libtamberly/ITrackTask.h>

namespace libtamberly {

IMPLEMENT_DYNCREATE(CTrackTaskThread, CWinThread)

void CTrackTaskThread::Prepare(CEvent* done, CEvent* cancel, unsigned int slot,
                               const boost::shared_ptr<ITrackTask>& task)
{
    done_ = done;
    cancel_ = cancel;
    slot_ = slot;
    task_ = task;
}

int CTrackTaskThread::Run()
{
    try {
        task_->Execute(slot_, *cancel_);
    } catch (...) {
        // A failing task ends quietly and frees its slot; a task that wants to
        // report does so itself. Faults are not caught: they are bugs.
    }
    // Let go of the task before the slot is seen free, so that the owner that
    // waited for the pool also sees the task's last use.
    task_.reset();
    return ExitInstance();
}

int CTrackTaskThread::ExitInstance()
{
    if (done_)
        done_->SetEvent();
    done_ = nullptr;
    return 0;
}

} // namespace libtamberly
