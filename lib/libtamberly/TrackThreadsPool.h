#pragma once

#include <mfc/sync_objects.h>
#include <mfc/win_thread.h>

#include <boost/shared_ptr.hpp>

#include <deque>
#include <memory>
#include <vector>

namespace libtamberly {

class ITrackTask;

/// A dispatcher thread with a first-in, first-out queue of track tasks, each run
/// on a worker thread of its own at idle priority, at most one per worker slot
/// (one processor less than the machine has, at least 1, at most 8). The owner's
/// thread calls AddTask, CancelTask, ClearQueue and RequestStop; the lock guards
/// the queue and the running list and is never held while waiting or while a
/// task runs. The owner makes it with AfxBeginThread (created suspended), clears
/// m_bAutoDelete, resumes it, and at the end calls ClearQueue and RequestStop,
/// waits for m_hThread and deletes it.
class CTrackThreadsPool : public CWinThread {
    DECLARE_DYNCREATE(CTrackThreadsPool)
public:
    CTrackThreadsPool();
    ~CTrackThreadsPool() override;

    BOOL InitInstance() override { return TRUE; }
    /// The dispatcher.
    int Run() override;

    /// Queues a task. With a limit (0 is none) a queue longer than it is first
    /// cut to limit - 1 tasks, the newest dropped. A task equal to a queued one
    /// is dropped; one equal to a running task waits until that has ended.
    void AddTask(const boost::shared_ptr<ITrackTask>& task, unsigned int limit);
    /// Forgets this task object when queued and sets its worker's cancel event
    /// when it runs. Equal tasks of other objects are left alone.
    void CancelTask(const boost::shared_ptr<ITrackTask>& task);
    /// Empties the queue; running tasks go on.
    void ClearQueue();
    /// Ends the dispatcher after the running tasks, which are asked to stop;
    /// queued tasks never run.
    void RequestStop();

    unsigned int GetSlotCount() const { return slots_; }
    /// Copies of the queue and the running list, for checks.
    std::deque<boost::shared_ptr<ITrackTask>> GetQueue() const;
    std::vector<boost::shared_ptr<ITrackTask>> GetRunning() const;

    /// Starts a pool the way its owners do; null when the thread cannot start.
    static CTrackThreadsPool* Start();
    /// The owners' shutdown: ClearQueue, RequestStop, wait, delete.
    static void Stop(CTrackThreadsPool* pool);

private:
    // Needs the lock.
    bool IsRunningEqual(const ITrackTask& task) const;
    void StartWorker(unsigned int slot, CEvent& done);

    CEvent work_;
    CEvent stop_;
    mutable CCriticalSection lock_;
    std::vector<std::unique_ptr<CEvent>> cancels_;
    unsigned int slots_;
    std::deque<boost::shared_ptr<ITrackTask>> queue_;
    std::vector<boost::shared_ptr<ITrackTask>> running_;
};

} // namespace libtamberly
