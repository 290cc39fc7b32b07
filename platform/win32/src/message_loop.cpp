#include <win32/message_loop.h>

#include "kernel.h"
#include "presenter_hooks.h"

#include <win32/error.h>
#include <win32/wait.h>
#include <win32/window.h>

namespace win32 {

using namespace detail;

MessageFilter SetMessageFilter(MessageFilter filter)
{
    ThreadData& self = CurrentThread();
    MessageFilter previous = std::move(self.filter);
    self.filter = std::move(filter);
    return previous;
}

void ProcessMessage(MSG& message)
{
    ThreadData& self = CurrentThread();
    if (self.filter) {
        // Copied: the filter may replace itself while it runs.
        MessageFilter filter = self.filter;
        try {
            if (filter(message))
                return;
        } catch (...) {
            ReportException("message filter");
            return;
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool PumpMessage(int* exitCode)
{
    MSG message{};
    if (!GetMessageW(&message, nullptr, 0, 0)) {
        if (exitCode)
            *exitCode = static_cast<int>(message.wParam);
        return false;
    }
    ProcessMessage(message);
    return true;
}

int RunMessageLoop()
{
    int exitCode = 0;
    while (PumpMessage(&exitCode)) {
    }
    return exitCode;
}

bool RunModalLoop(HWND owner, const std::function<bool()>& finished)
{
    const bool disabled = owner && IsWindowEnabled(owner) && !EnableWindow(owner, FALSE);
    bool completed = true;
    while (!finished()) {
        int exitCode = 0;
        if (!PumpMessage(&exitCode)) {
            PostQuitMessage(exitCode); // for the loop outside
            completed = false;
            break;
        }
    }
    if (disabled)
        EnableWindow(owner, TRUE);
    return completed;
}

std::size_t PumpUntilIdle()
{
    std::size_t count = 0;
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        ProcessMessage(message);
        ++count;
    }
    return count;
}

std::size_t AdvanceAndPump(ManualClock& clock, DWORD milliseconds)
{
    ThreadData& self = CurrentThread();
    const ULONGLONG target = clock.MonotonicTime() + static_cast<ULONGLONG>(milliseconds) * 10000;
    std::size_t count = PumpUntilIdle();
    for (;;) {
        ULONGLONG next;
        {
            std::lock_guard<std::mutex> lock(KernelLock());
            next = NextTimerDue(self);
        }
        if (next > target)
            break;
        const ULONGLONG now = clock.MonotonicTime();
        if (next > now)
            clock.Advance(next - now);
        const std::size_t pumped = PumpUntilIdle();
        count += pumped;
        // A timer whose WM_TIMER is held back (a quit is pending) would stop time here.
        if (next <= now && pumped == 0)
            break;
    }
    const ULONGLONG now = clock.MonotonicTime();
    if (target > now)
        clock.Advance(target - now);
    return count + PumpUntilIdle();
}

DWORD PumpingWait(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    ThreadData& self = CurrentThread();
    const ULONGLONG deadline = DeadlineAfter(milliseconds);
    bool quitSeen = false;
    int quitCode = 0;
    DWORD result = WAIT_TIMEOUT;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(KernelLock());
            std::vector<std::shared_ptr<Waitable>> objects;
            if (!ResolveWaitables(count, handles, objects)) {
                SetLastError(ERROR_INVALID_HANDLE);
                result = WAIT_FAILED;
                break;
            }
            result = TryAcquire(objects, waitAll != FALSE);
            if (result != WAIT_TIMEOUT)
                break;
            if (deadline != kNever && Now() >= deadline)
                break;
            if (quitSeen) {
                // After a quit only sent messages are served, so the quit is not taken again.
                if (self.sent.empty()) {
                    WaitUntil(lock, deadline);
                    continue;
                }
                auto sent = self.sent.front();
                self.sent.pop_front();
                lock.unlock();
                HandleSent(sent);
                continue;
            }
            if (!HasMessage(self)) {
                const ULONGLONG until = std::min(deadline, NextTimerDue(self));
                if (!WaitThroughPresenter(lock, self, until))
                    WaitUntil(lock, until);
                continue;
            }
        }
        MSG message{};
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            continue;
        if (message.message == WM_QUIT) {
            quitSeen = true;
            quitCode = static_cast<int>(message.wParam);
            continue;
        }
        ProcessMessage(message);
    }
    if (quitSeen)
        PostQuitMessage(quitCode);
    return result;
}

} // namespace win32
