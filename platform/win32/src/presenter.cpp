/*
 * Keeps the one installed presenter in an atomic pointer and passes window painting, wake-ups and
 * waits on to it. With none installed, the hooks do nothing. Waiting through it is for the
 * presenter's own thread alone, which gives up the lock while it sleeps.
 */
#include <win32/presenter.h>

#include "presenter_hooks.h"
#include "window_state.h"

#include <win32/clock.h>
#include <win32/wait.h>

#include <algorithm>
#include <atomic>

namespace win32 {
namespace {

std::atomic<Presenter*> installed{nullptr};

} // namespace

void SetPresenter(Presenter* presenter)
{
    installed = presenter;
    detail::WakeAll();
}

Presenter* GetPresenter()
{
    return installed.load();
}

} // namespace win32

namespace win32::detail {

Presenter* PresenterOf(const ThreadData& thread)
{
    Presenter* presenter = installed.load();
    return presenter && presenter->Thread() == thread.id ? presenter : nullptr;
}

void WakePresenter()
{
    if (Presenter* presenter = installed.load())
        presenter->Wake();
}

void NotifyPainted(HWND hwnd, const RECT& clip)
{
    Presenter* presenter = installed.load();
    if (!presenter)
        return;
    // Up to the top-level window, clipped by each parent's client area on the way.
    RECT area = clip;
    // Each step moves the area into the parent's coordinates: a corner at (0,0) in a child at
    // (10,20) becomes (10,20). An area clipped to nothing ends the walk without a call.
    for (Window* window = LookUpWindow(hwnd); window; window = LookUpWindow(window->parent)) {
        if (!(window->style & WS_CHILD) || !window->parent) {
            if (!IsRectEmpty(&area))
                presenter->WindowPainted(window->handle, area);
            return;
        }
        Window* parent = LookUpWindow(window->parent);
        if (!parent)
            return;
        OffsetRect(&area, window->rect.left, window->rect.top);
        const RECT parentArea{0, 0, parent->rect.right - parent->rect.left, parent->rect.bottom - parent->rect.top};
        if (!IntersectRect(&area, &area, &parentArea))
            return;
    }
}

bool WaitThroughPresenter(std::unique_lock<std::mutex>& lock, const ThreadData& thread, ULONGLONG deadline)
{
    Presenter* presenter = PresenterOf(thread);
    if (!presenter)
        return false;
    DWORD milliseconds = INFINITE;
    const bool virtualClock = &CurrentClock() != &RealClock();
    if (deadline != kNever && !virtualClock) {
        const ULONGLONG now = Now();
        // Rounds up so that the wait does not end early: 25000 ticks left give 3 ms. The cap keeps
        // a long wait from reading as INFINITE.
        milliseconds = now >= deadline
                           ? 0
                           : static_cast<DWORD>(std::min<ULONGLONG>((deadline - now + 9999) / 10000, INFINITE - 1));
    }
    // Comes before the unlock, so it precedes whatever another thread then does under the lock.
    presenter->BeginWait();
    lock.unlock();
    presenter->WaitForEvents(milliseconds);
    lock.lock();
    return true;
}

} // namespace win32::detail
