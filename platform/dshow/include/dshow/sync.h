#pragma once

// The base classes' lock (a recursive critical section), its guard, and the
// worker thread with its command hand-over.

#include <win32/sync.h>

#include <condition_variable>
#include <mutex>
#include <thread>

class CCritSec {
public:
    CCritSec() { InitializeCriticalSection(&section_); }
    ~CCritSec() { DeleteCriticalSection(&section_); }
    CCritSec(const CCritSec&) = delete;
    CCritSec& operator=(const CCritSec&) = delete;

    void Lock() { EnterCriticalSection(&section_); }
    void Unlock() { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION section_;
};

class CAutoLock {
public:
    explicit CAutoLock(CCritSec* lock) : lock_(lock) { lock_->Lock(); }
    ~CAutoLock() { lock_->Unlock(); }
    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;

private:
    CCritSec* lock_;
};

/// A worker thread that takes one command at a time from its owner. The owner
/// calls CallWorker, which waits until the worker has answered with Reply; the
/// worker takes commands with GetRequest (waiting) or CheckRequest (peeking).
/// One owner thread at a time may call; the worker runs ThreadProc.
class CAMThread {
public:
    CAMThread() = default;
    virtual ~CAMThread();
    CAMThread(const CAMThread&) = delete;
    CAMThread& operator=(const CAMThread&) = delete;

    /// Starts the thread; false when it already runs.
    BOOL Create();
    /// Sends `command` and returns the worker's reply; E_UNEXPECTED without a thread.
    DWORD CallWorker(DWORD command);
    /// Waits for the thread to end and forgets it.
    void Close();
    BOOL ThreadExists() const { return thread_.joinable(); }

    DWORD GetRequest();
    /// Whether a command waits, and which; it stays queued until GetRequest.
    BOOL CheckRequest(DWORD* command);
    void Reply(DWORD result);

protected:
    virtual DWORD ThreadProc() = 0;

private:
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool hasRequest_ = false;
    DWORD request_ = 0;
    bool hasReply_ = false;
    DWORD reply_ = 0;
    std::mutex callMutex_;
};
