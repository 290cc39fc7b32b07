#pragma once

// The state behind threads, events, waits, message queues, timers and windows.
// One lock guards all of it and one condition variable announces every change,
// so a waiter can wait for any mix of objects, messages and time at once. The
// lock is never held while a window procedure, timer procedure or thread
// routine runs.

#include "handle_table.h"

#include <win32/clock.h>
#include <win32/message.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace win32::detail {

std::mutex& KernelLock();
/// Wakes every waiter; call after changing state, with or without the lock.
void WakeAll();

constexpr ULONGLONG kNever = ~0ull;

/// Now on the process's clock, in 100-ns units.
ULONGLONG Now();
/// The absolute time `milliseconds` from now; kNever for INFINITE.
ULONGLONG DeadlineAfter(DWORD milliseconds);
/// Blocks until woken or, on the real clock, until `deadline` passes. Callers
/// check their condition and the deadline again afterwards.
void WaitUntil(std::unique_lock<std::mutex>& lock, ULONGLONG deadline);

// Windows and device contexts, in a table of their own: CloseHandle does not
// close them.
class Object {
public:
    virtual ~Object() = default;
};

// A kernel object a thread can wait for, in the kernel handle table with open
// files. Its state is guarded by the kernel lock. (Lock order: the kernel lock
// may be held while the handle table is used, never the other way round.)
class Waitable : public HandleObject {
public:
    virtual bool Signalled() const = 0;
    /// Called when a wait is satisfied by this object (an auto-reset event clears).
    virtual void Acquire() {}
};

// The table of windows and device contexts; every function needs the kernel lock.
ULONG_PTR InsertObject(std::shared_ptr<Object> object);
std::shared_ptr<Object> FindObject(ULONG_PTR handle);
bool RemoveObject(ULONG_PTR handle);
/// Objects in ascending handle order (creation order), for scans.
const std::map<ULONG_PTR, std::shared_ptr<Object>>& Objects();

template <class T>
std::shared_ptr<T> Find(ULONG_PTR handle)
{
    return std::dynamic_pointer_cast<T>(FindObject(handle));
}

inline ULONG_PTR ToValue(const void* handle)
{
    return reinterpret_cast<ULONG_PTR>(handle);
}
template <class H>
H ToHandle(ULONG_PTR value)
{
    return reinterpret_cast<H>(value);
}

// A message sent from another thread, waiting to be handled by the owner.
struct SentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
};

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    ULONGLONG interval; // 100-ns units
    TIMERPROC procedure;
    ULONGLONG due;
};

// A thread's queue and input state. Guarded by the kernel lock, except the
// filter, which only its own thread touches.
struct ThreadData {
    DWORD id = 0;
    bool alive = true;
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> sent;
    bool quit = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    BYTE keys[256] = {};
    HWND focus = nullptr;
    HWND capture = nullptr;
    HWND leaveTracked = nullptr;
    std::function<bool(MSG&)> filter;
};

/// A new queue with a new thread id, registered at once; the thread that runs
/// with it calls AttachThreadData.
std::shared_ptr<ThreadData> NewThreadData();
/// Makes `data` the calling thread's; it retires when the thread ends.
void AttachThreadData(std::shared_ptr<ThreadData> data);
/// The calling thread's, made at the first call. Takes the kernel lock when it
/// has to make one, so call it without the lock held.
ThreadData& CurrentThread();
/// Needs the lock; null for an unknown or ended thread.
ThreadData* FindThread(DWORD id);
/// Needs the lock. Every live thread's queue.
std::vector<ThreadData*> AllThreads();
/// Ends a queue on its own thread: its windows are destroyed, pending sends complete with 0.
void RetireThread(ThreadData& data);

// Hooks between the parts (windows are known to the queue code only through these).
/// Needs the lock. The first visible window of the thread that needs painting and passes the filter.
HWND WindowToPaint(const ThreadData& thread, HWND filter);
/// Needs the lock. Whether `window` is `ancestor` or one of its descendants.
bool IsSelfOrDescendant(HWND ancestor, HWND window);
/// Needs the lock. The thread owning a window, 0 when none.
DWORD WindowThread(HWND window);
/// Needs the lock. Follows the input state as a message leaves the queue.
void UpdateInputState(ThreadData& thread, const MSG& message);
/// On the thread itself, without the lock: destroys its windows.
void DestroyWindowsOf(DWORD threadId);
/// Needs the lock. Removes the windows of an ended thread.
void DropWindowsOf(DWORD threadId);
/// Needs the lock. Drops queued messages and timers of a destroyed window.
void ForgetWindow(HWND window);

/// Needs the lock. The process's cursor position.
void GetCursorPosLocked(POINT* point);
/// Needs the lock. Posts the WM_MOUSELEAVE that is due now that the capture may have gone.
void CheckMouseLeave(ThreadData& thread);
/// Takes the next message of the calling thread in GetMessage's order; with
/// `wait`, blocks until there is one. Without the lock.
bool RetrieveMessage(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove, bool wait);

/// Calls the window's current procedure (0 for an unknown window). Without the lock.
LRESULT CallWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
/// Handles a message sent from another thread and completes it.
void HandleSent(const std::shared_ptr<SentMessage>& sent);
/// Writes the exception that left a procedure to standard error.
void ReportException(const char* where);

/// Needs the lock. Whether GetMessage would find something for the thread now.
bool HasMessage(const ThreadData& thread);
/// Needs the lock. The earliest expiry of the thread's timers, or kNever.
ULONGLONG NextTimerDue(const ThreadData& thread);

/// Needs the lock. Whether the handles name waitables (a null entry in
/// `objects` marks a bad one) and whether the wait is satisfied; acquires.
bool ResolveWaitables(DWORD count, const HANDLE* handles, std::vector<std::shared_ptr<Waitable>>& objects);
/// Needs the lock. WAIT_OBJECT_0 + index when satisfied (acquired), else WAIT_TIMEOUT.
DWORD TryAcquire(const std::vector<std::shared_ptr<Waitable>>& objects, bool waitAll);

} // namespace win32::detail
