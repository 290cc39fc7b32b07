/*
 * Runs threads with Win32 semantics on top of pthreads, and adds sleeping and system information.
 * CreateThread makes a ThreadObject, puts it in the handle table and starts ThreadMain, which
 * waits at a gate while the thread is suspended, runs the routine and then marks the object as
 * exited. The object's changing state is guarded by KernelLock, and WakeAll tells waiters to look
 * at it again. Threads not made by CreateThread have no such object, so the pseudo-handle is
 * treated specially for them.
 */
#include <win32/thread.h>

#include "kernel.h"

#include <win32/error.h>

#include <atomic>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace win32::detail {
namespace {

const HANDLE kCurrentThreadPseudoHandle = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2));

// A thread made by CreateThread. The running thread holds it too, so it outlives
// its handles until the routine has returned.
class ThreadObject : public Waitable {
public:
    // Stays true once set, so a wait on a finished thread succeeds however late it comes.
    bool Signalled() const override { return exited; }

    std::shared_ptr<ThreadData> data;
    LPTHREAD_START_ROUTINE start = nullptr;
    LPVOID parameter = nullptr;
    // Counts only before the routine starts; ThreadMain waits until it is 0.
    DWORD suspendCount = 0;
    bool running = false; // past the start gate
    bool exited = false;
    DWORD exitCode = STILL_ACTIVE;
    int priority = THREAD_PRIORITY_NORMAL;
    // Filled in by the new thread itself, so it is valid only once `running` is set.
    pid_t tid = 0;
    pthread_t pthread{};
};

// The calling thread's object when CreateThread made it.
thread_local std::shared_ptr<ThreadObject> currentThreadObject;
// The calling thread's priority when it was not made by CreateThread.
thread_local int foreignThreadPriority = THREAD_PRIORITY_NORMAL;

// Best effort: an unprivileged process may not raise priorities, and then the
// thread simply stays where it is.
void ApplyPriority(pid_t tid, pthread_t thread, int priority)
{
    // Zero is the static priority these policies require.
    sched_param parameters{};
    if (priority == THREAD_PRIORITY_IDLE) {
        pthread_setschedparam(thread, SCHED_IDLE, &parameters);
        return;
    }
    int policy = SCHED_OTHER;
    sched_param current{};
    // A thread leaving idle priority must return to the normal policy first, as the nice value set
    // below has next to no effect under SCHED_IDLE.
    if (pthread_getschedparam(thread, &policy, &current) == 0 && policy == SCHED_IDLE)
        pthread_setschedparam(thread, SCHED_OTHER, &parameters);
    int nice = 0;
    switch (priority) {
    case THREAD_PRIORITY_LOWEST:
        nice = 10;
        break;
    case THREAD_PRIORITY_BELOW_NORMAL:
        nice = 5;
        break;
    case THREAD_PRIORITY_ABOVE_NORMAL:
        nice = -5;
        break;
    case THREAD_PRIORITY_HIGHEST:
        nice = -10;
        break;
    case THREAD_PRIORITY_TIME_CRITICAL:
        nice = -20;
        break;
    default:
        nice = 0;
        break;
    }
    // On Linux PRIO_PROCESS with a thread id changes that one thread, not the whole process.
    setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice);
}

bool ValidPriority(int priority)
{
    switch (priority) {
    case THREAD_PRIORITY_IDLE:
    case THREAD_PRIORITY_LOWEST:
    case THREAD_PRIORITY_BELOW_NORMAL:
    case THREAD_PRIORITY_NORMAL:
    case THREAD_PRIORITY_ABOVE_NORMAL:
    case THREAD_PRIORITY_HIGHEST:
    case THREAD_PRIORITY_TIME_CRITICAL:
        return true;
    default:
        return false;
    }
}

void* ThreadMain(void* argument)
{
    // The argument is a heap copy of the shared pointer, owned by this thread from here on. Its
    // content is moved out, so `self` keeps the object alive even if every handle is closed.
    auto* owned = static_cast<std::shared_ptr<ThreadObject>*>(argument);
    std::shared_ptr<ThreadObject> self = std::move(*owned);
    delete owned;
    currentThreadObject = self;
    AttachThreadData(self->data);
    int priority;
    {
        // CreateThread holds this lock until pthread_create has stored the id and the handle is
        // inserted, so neither is missing past this line.
        std::unique_lock<std::mutex> lock(KernelLock());
        self->tid = static_cast<pid_t>(syscall(SYS_gettid));
        // WakeAll is not aimed at one thread, so the count is checked again after each wake.
        while (self->suspendCount > 0)
            WaitUntil(lock, kNever);
        self->running = true;
        priority = self->priority;
    }
    // Done outside the lock; a new thread at normal priority needs no system call.
    if (priority != THREAD_PRIORITY_NORMAL)
        ApplyPriority(self->tid, self->pthread, priority);
    const DWORD result = self->start(self->parameter);
    // The queue ends before the handle is signalled, so a waiter that sees the
    // thread gone also sees its windows gone.
    RetireThread(*self->data);
    AttachThreadData(nullptr);
    {
        std::lock_guard<std::mutex> lock(KernelLock());
        // The code is stored before the wake and under the lock, so whoever sees `exited` also
        // sees the final code.
        self->exitCode = result;
        self->exited = true;
        WakeAll();
    }
    currentThreadObject.reset();
    return nullptr;
}

// Callers hold KernelLock. The result is null for an unknown handle, and also for the
// pseudo-handle on a thread CreateThread did not make.
std::shared_ptr<ThreadObject> FindThreadObject(HANDLE handle)
{
    if (handle == kCurrentThreadPseudoHandle)
        return currentThreadObject;
    return KernelHandles().Find<ThreadObject>(handle);
}

} // namespace
} // namespace win32::detail

using namespace win32::detail;

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T stackSize, LPTHREAD_START_ROUTINE start, LPVOID parameter,
                    DWORD flags, LPDWORD threadId)
{
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto thread = std::make_shared<ThreadObject>();
    thread->data = NewThreadData();
    thread->start = start;
    thread->parameter = parameter;
    thread->suspendCount = (flags & CREATE_SUSPENDED) ? 1 : 0;

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // Nobody joins these threads; their end is told through `exited` instead.
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    // A smaller request, including 0, keeps the default stack size, since pthreads refuses sizes
    // below this minimum.
    if (stackSize >= static_cast<SIZE_T>(PTHREAD_STACK_MIN))
        pthread_attr_setstacksize(&attributes, stackSize);

    ULONG_PTR handle;
    {
        // Held while the thread starts, so that it finds its pthread id set.
        std::lock_guard<std::mutex> lock(KernelLock());
        // ThreadMain deletes this copy; if no thread starts, it must be deleted here.
        auto* argument = new std::shared_ptr<ThreadObject>(thread);
        if (pthread_create(&thread->pthread, &attributes, ThreadMain, argument) != 0) {
            delete argument;
            pthread_attr_destroy(&attributes);
            thread->data->alive = false;
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        handle = ToValue(win32::KernelHandles().Insert(thread));
    }
    pthread_attr_destroy(&attributes);
    if (threadId)
        *threadId = thread->data->id;
    return ToHandle<HANDLE>(handle);
}

// Returns the count before the call: at 2 it returns 2 and the thread stays suspended, at 1 it
// returns 1 and the thread is let go. At 0 nothing changes.
DWORD ResumeThread(HANDLE handle)
{
    std::lock_guard<std::mutex> lock(KernelLock());
    auto thread = FindThreadObject(handle);
    if (!thread) {
        SetLastError(ERROR_INVALID_HANDLE);
        return static_cast<DWORD>(-1);
    }
    const DWORD previous = thread->suspendCount;
    if (previous > 0 && --thread->suspendCount == 0)
        WakeAll();
    return previous;
}

DWORD SuspendThread(HANDLE handle)
{
    std::lock_guard<std::mutex> lock(KernelLock());
    auto thread = FindThreadObject(handle);
    if (!thread) {
        SetLastError(ERROR_INVALID_HANDLE);
        return static_cast<DWORD>(-1);
    }
    // Suspension works only at the start gate; a thread that has passed it cannot be stopped.
    if (thread->running) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return static_cast<DWORD>(-1);
    }
    return thread->suspendCount++;
}

BOOL GetExitCodeThread(HANDLE handle, LPDWORD exitCode)
{
    std::lock_guard<std::mutex> lock(KernelLock());
    // A thread without an object is asking about itself, so it must still be running.
    if (handle == kCurrentThreadPseudoHandle && !currentThreadObject) {
        if (exitCode)
            *exitCode = STILL_ACTIVE;
        return TRUE;
    }
    auto thread = FindThreadObject(handle);
    if (!thread || !exitCode) {
        SetLastError(thread ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = thread->exited ? thread->exitCode : STILL_ACTIVE;
    return TRUE;
}

BOOL SetThreadPriority(HANDLE handle, int priority)
{
    if (!ValidPriority(priority)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // No lock is needed here, because the priority is thread-local and the thread changes only
    // itself.
    if (handle == kCurrentThreadPseudoHandle && !currentThreadObject) {
        foreignThreadPriority = priority;
        ApplyPriority(static_cast<pid_t>(syscall(SYS_gettid)), pthread_self(), priority);
        return TRUE;
    }
    std::unique_lock<std::mutex> lock(KernelLock());
    auto thread = FindThreadObject(handle);
    if (!thread) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Stored even if the system refuses the change, so GetThreadPriority returns what was asked
    // for.
    thread->priority = priority;
    // A thread that has not started applies it itself when it does.
    if (thread->running && !thread->exited)
        ApplyPriority(thread->tid, thread->pthread, priority);
    return TRUE;
}

int GetThreadPriority(HANDLE handle)
{
    if (handle == kCurrentThreadPseudoHandle && !currentThreadObject)
        return foreignThreadPriority;
    std::lock_guard<std::mutex> lock(KernelLock());
    auto thread = FindThreadObject(handle);
    if (!thread) {
        SetLastError(ERROR_INVALID_HANDLE);
        return THREAD_PRIORITY_ERROR_RETURN;
    }
    return thread->priority;
}

HANDLE GetCurrentThread()
{
    return kCurrentThreadPseudoHandle;
}

DWORD GetCurrentThreadId()
{
    return CurrentThread().id;
}

void Sleep(DWORD milliseconds)
{
    // Zero gives up the rest of the time slice without taking the lock.
    if (milliseconds == 0) {
        sched_yield();
        return;
    }
    const ULONGLONG deadline = DeadlineAfter(milliseconds);
    std::unique_lock<std::mutex> lock(KernelLock());
    // Wakes meant for others can end a wait early, so the loop goes on until the deadline has
    // passed; with kNever it does not end.
    while (deadline == kNever || Now() < deadline)
        WaitUntil(lock, deadline);
}

namespace {
// Zero means that the real count is used.
std::atomic<DWORD> processorCountForTesting{0};
}

void win32::SetProcessorCountForTesting(DWORD count)
{
    processorCountForTesting = count;
}

void GetSystemInfo(LPSYSTEM_INFO info)
{
    *info = SYSTEM_INFO{};
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
    info->dwPageSize = static_cast<DWORD>(sysconf(_SC_PAGESIZE));
    info->dwAllocationGranularity = 65536;
    long online = sysconf(_SC_NPROCESSORS_ONLN);
    cpu_set_t set;
    // The affinity mask counts only the processors this process may run on, so it is preferred to
    // the number online, which remains as the fallback.
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        online = CPU_COUNT(&set);
    DWORD count = online > 0 ? static_cast<DWORD>(online) : 1;
    if (processorCountForTesting)
        count = processorCountForTesting;
    info->dwNumberOfProcessors = count;
    // One bit for each processor: 4 gives 0b1111. From 64 on, the shift would be undefined, so all
    // bits are set directly.
    info->dwActiveProcessorMask = count >= 64 ? ~DWORD_PTR{0} : ((DWORD_PTR{1} << count) - 1);
    info->lpMinimumApplicationAddress = reinterpret_cast<LPVOID>(0x10000);
    info->lpMaximumApplicationAddress = reinterpret_cast<LPVOID>(0x7FFFFFFEFFFFull);
}

void GetNativeSystemInfo(LPSYSTEM_INFO info)
{
    GetSystemInfo(info);
}
