/*
 * Runs queued tasks on worker threads, each of which handles one task. The pool is itself a
 * thread: Run sleeps on one done event per slot plus the work and stop events, and hands queued
 * tasks to free slots. Callers reach it through the queue, which lock_ guards together with the
 * running tasks, and through the events. Start makes a pool and Stop must end it, because the pool
 * does not delete itself.
 */
#include <libtamberly/TrackThreadsPool.h>

#include "TrackTaskThread.h"

#include <libtamberly/ITrackTask.h>

#include <win32/thread.h>
#include <win32/wait.h>

#include <algorithm>

namespace libtamberly {

IMPLEMENT_DYNCREATE(CTrackThreadsPool, CWinThread)

namespace {

// A wait list holds the done events, the work event and the stop event, and
// cannot hold more than MAXIMUM_WAIT_OBJECTS; a few workers already use every
// processor the interface leaves free.
constexpr unsigned int kMaxSlots = 8;

unsigned int CountSlots()
{
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    const unsigned int processors = info.dwNumberOfProcessors;
    // A single processor still gets one slot; 4 give 3 and 16 give 8.
    return std::clamp(processors > 1 ? processors - 1 : 1u, 1u, kMaxSlots);
}

bool IsEqual(const boost::shared_ptr<ITrackTask>& stored, const ITrackTask& task)
{
    return stored && stored->IsSameTask(task);
}

} // namespace

// Both events are manual-reset: work_ stays set until Run finds nothing to start, and stop_ stays
// set for good. running_ is sized from slots_, so slots_ has to be declared before it.
CTrackThreadsPool::CTrackThreadsPool() : work_(FALSE, TRUE), stop_(FALSE, TRUE), slots_(CountSlots()), running_(slots_)
{
    for (unsigned int i = 0; i < slots_; ++i)
        cancels_.push_back(std::make_unique<CEvent>());
}

CTrackThreadsPool::~CTrackThreadsPool() = default;

CTrackThreadsPool* CTrackThreadsPool::Start()
{
    // Suspended at first, so that m_bAutoDelete is off before the thread can end; otherwise Stop
    // could wait on an object already deleted.
    auto* pool = static_cast<CTrackThreadsPool*>(
        AfxBeginThread(RUNTIME_CLASS(CTrackThreadsPool), THREAD_PRIORITY_BELOW_NORMAL, 0, CREATE_SUSPENDED));
    if (!pool)
        return nullptr;
    pool->m_bAutoDelete = FALSE;
    pool->ResumeThread();
    return pool;
}

void CTrackThreadsPool::Stop(CTrackThreadsPool* pool)
{
    if (!pool)
        return;
    // The queue is emptied before the stop, or a slot freed by the cancel could take the next
    // task, whose cancel event StartWorker resets.
    pool->ClearQueue();
    pool->RequestStop();
    WaitForSingleObject(pool->m_hThread, INFINITE);
    delete pool;
}

void CTrackThreadsPool::AddTask(const boost::shared_ptr<ITrackTask>& task, unsigned int limit)
{
    if (!task)
        return;
    CSingleLock guard(&lock_, TRUE);
    if (limit != 0 && queue_.size() > limit)
        queue_.resize(limit - 1);
    // Only the queue is searched: a task equal to a running one is still queued, and Run holds it
    // back.
    if (std::any_of(queue_.begin(), queue_.end(), [&](const auto& queued) { return IsEqual(queued, *task); }))
        return;
    queue_.push_back(task);
    // Set under the lock, so that it cannot fall between Run's search of the queue and its
    // ResetEvent and get lost.
    work_.SetEvent();
}

void CTrackThreadsPool::CancelTask(const boost::shared_ptr<ITrackTask>& task)
{
    CSingleLock guard(&lock_, TRUE);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), task), queue_.end());
    for (unsigned int i = 0; i < slots_; ++i) {
        // Compares pointers, unlike AddTask: an equal task in another object keeps running.
        if (running_[i] && running_[i] == task)
            cancels_[i]->SetEvent();
    }
}

void CTrackThreadsPool::ClearQueue()
{
    CSingleLock guard(&lock_, TRUE);
    queue_.clear();
}

void CTrackThreadsPool::RequestStop()
{
    stop_.SetEvent();
    for (const auto& cancel : cancels_)
        cancel->SetEvent();
}

std::deque<boost::shared_ptr<ITrackTask>> CTrackThreadsPool::GetQueue() const
{
    CSingleLock guard(&lock_, TRUE);
    return queue_;
}

std::vector<boost::shared_ptr<ITrackTask>> CTrackThreadsPool::GetRunning() const
{
    CSingleLock guard(&lock_, TRUE);
    return running_;
}

// Takes no lock itself; Run calls it with lock_ held.
bool CTrackThreadsPool::IsRunningEqual(const ITrackTask& task) const
{
    return std::any_of(running_.begin(), running_.end(), [&](const auto& running) { return IsEqual(running, task); });
}

void CTrackThreadsPool::StartWorker(unsigned int slot, CEvent& done)
{
    // A cancel aimed at the slot's previous task must not stop this one.
    cancels_[slot]->ResetEvent();
    auto* worker = static_cast<CTrackTaskThread*>(
        AfxBeginThread(RUNTIME_CLASS(CTrackTaskThread), THREAD_PRIORITY_IDLE, 0, CREATE_SUSPENDED));
    if (!worker) {
        // Without a thread the task cannot run; its slot is freed at once.
        done.SetEvent();
        return;
    }
    worker->Prepare(&done, cancels_[slot].get(), slot, running_[slot]);
    worker->ResumeThread();
}

int CTrackThreadsPool::Run()
{
    std::vector<std::unique_ptr<CEvent>> done;
    std::vector<HANDLE> waits;
    for (unsigned int i = 0; i < slots_; ++i) {
        done.push_back(std::make_unique<CEvent>());
        waits.push_back(*done.back());
    }
    waits.push_back(work_);
    waits.push_back(stop_);
    unsigned int runningCount = 0;

    for (;;) {
        // With every slot busy only a finished worker matters.
        const DWORD count = runningCount == slots_ ? slots_ : slots_ + 2;
        // The lowest signalled index is returned: with 3 slots, 0 to 2 mean a finished worker, 3
        // means work and 4 means stop.
        const DWORD signalled = WaitForMultipleObjects(count, waits.data(), FALSE, INFINITE) - WAIT_OBJECT_0;
        CSingleLock guard(&lock_, TRUE);
        if (signalled < slots_) {
            running_[signalled].reset();
            --runningCount;
        }
        if (signalled == slots_ + 1) {
            // The lock is let go so that callers are not held up while the workers finish. The
            // wait itself is needed because workers signal events that live in this function's
            // done vector.
            guard.Unlock();
            for (; runningCount > 0; --runningCount)
                WaitForMultipleObjects(slots_, waits.data(), FALSE, INFINITE);
            return 0;
        }
        for (unsigned int i = 0; i < slots_; ++i) {
            if (running_[i])
                continue;
            // The first queued task with no equal task running: an equal one
            // waits, so that it finds the other's result instead of redoing it.
            const auto next =
                std::find_if(queue_.begin(), queue_.end(), [&](const auto& task) { return !IsRunningEqual(*task); });
            if (next == queue_.end()) {
                // Tasks held back by an equal running one need no work event: the end of a worker
                // wakes the loop, which searches again.
                work_.ResetEvent();
                break;
            }
            running_[i] = *next;
            queue_.erase(next);
            ++runningCount;
            StartWorker(i, *done[i]);
        }
    }
}

} // namespace libtamberly
