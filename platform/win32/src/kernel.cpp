#include "kernel.h"

#include "presenter_hooks.h"

#include <chrono>

namespace win32::detail {
namespace {

// Never destroyed: threads and static destructors may still use them at exit.
struct Globals {
    std::mutex lock;
    std::condition_variable changed;
    std::map<ULONG_PTR, std::shared_ptr<Object>> objects;
    ULONG_PTR nextHandle = 2;
    std::map<DWORD, std::shared_ptr<ThreadData>> threads;
    DWORD nextThreadId = 1;
};

Globals& G()
{
    static Globals* globals = new Globals;
    return *globals;
}

// Retires the thread's queue when a thread ends.
struct ThreadSlot {
    std::shared_ptr<ThreadData> data;
    ~ThreadSlot()
    {
        if (data)
            RetireThread(*data);
    }
};

thread_local ThreadSlot currentSlot;

} // namespace

std::mutex& KernelLock()
{
    return G().lock;
}

void WakeAll()
{
    G().changed.notify_all();
    WakePresenter();
}

ULONGLONG Now()
{
    return CurrentClock().MonotonicTime();
}

ULONGLONG DeadlineAfter(DWORD milliseconds)
{
    constexpr DWORD kInfinite = 0xFFFFFFFF;
    if (milliseconds == kInfinite)
        return kNever;
    return Now() + static_cast<ULONGLONG>(milliseconds) * 10000;
}

void WaitUntil(std::unique_lock<std::mutex>& lock, ULONGLONG deadline)
{
    Clock& clock = CurrentClock();
    // A virtual clock moves only when told to, and then wakes everybody.
    if (deadline == kNever || &clock != &RealClock()) {
        G().changed.wait(lock);
        return;
    }
    const ULONGLONG now = clock.MonotonicTime();
    if (now >= deadline)
        return;
    G().changed.wait_for(lock, std::chrono::nanoseconds((deadline - now) * 100));
}

ULONG_PTR InsertObject(std::shared_ptr<Object> object)
{
    // Numbers are not reused, so a stale handle never names a newer object. They
    // are 2 modulo 4, so they never equal a kernel handle (multiples of 4) and
    // CloseHandle cannot mistake a window for an event.
    const ULONG_PTR handle = G().nextHandle;
    G().nextHandle += 4;
    G().objects.emplace(handle, std::move(object));
    return handle;
}

std::shared_ptr<Object> FindObject(ULONG_PTR handle)
{
    auto found = G().objects.find(handle);
    return found == G().objects.end() ? nullptr : found->second;
}

bool RemoveObject(ULONG_PTR handle)
{
    return G().objects.erase(handle) != 0;
}

const std::map<ULONG_PTR, std::shared_ptr<Object>>& Objects()
{
    return G().objects;
}

std::shared_ptr<ThreadData> NewThreadData()
{
    auto data = std::make_shared<ThreadData>();
    std::lock_guard<std::mutex> lock(G().lock);
    data->id = G().nextThreadId++;
    G().threads.emplace(data->id, data);
    return data;
}

void AttachThreadData(std::shared_ptr<ThreadData> data)
{
    currentSlot.data = std::move(data);
}

ThreadData& CurrentThread()
{
    if (!currentSlot.data)
        currentSlot.data = NewThreadData();
    return *currentSlot.data;
}

ThreadData* FindThread(DWORD id)
{
    auto found = G().threads.find(id);
    return found == G().threads.end() || !found->second->alive ? nullptr : found->second.get();
}

std::vector<ThreadData*> AllThreads()
{
    std::vector<ThreadData*> threads;
    for (auto& [id, data] : G().threads)
        if (data->alive)
            threads.push_back(data.get());
    return threads;
}

void RetireThread(ThreadData& data)
{
    // The thread's windows are destroyed on it, with their messages, as the
    // thread ends; whatever they leave behind is dropped below.
    DestroyWindowsOf(data.id);
    std::lock_guard<std::mutex> lock(G().lock);
    data.alive = false;
    for (auto& sent : data.sent)
        sent->done = true;
    data.sent.clear();
    data.posted.clear();
    data.timers.clear();
    DropWindowsOf(data.id);
    G().threads.erase(data.id);
    WakeAll();
}

} // namespace win32::detail

namespace win32 {

void NotifyClockMoved()
{
    // Taking the lock orders the wake after any waiter's check of the time.
    std::lock_guard<std::mutex> lock(detail::KernelLock());
    detail::WakeAll();
}

} // namespace win32
