#pragma once

// Where the windowing core calls the installed presenter.

#include "kernel.h"

#include <win32/presenter.h>

namespace win32::detail {

/// The presenter whose thread is `thread`, or null.
Presenter* PresenterOf(const ThreadData& thread);
/// Any thread, with or without the lock.
void WakePresenter();
/// Needs the lock. `clip` (client coordinates of `window`) was drawn.
void NotifyPainted(HWND window, const RECT& clip);
/// Needs the lock (held in `lock`). On the presenter's thread, waits for the
/// desktop's events as well, until `deadline` at the latest, and returns true
/// (the lock is held again); elsewhere returns false and does nothing.
bool WaitThroughPresenter(std::unique_lock<std::mutex>& lock, const ThreadData& thread, ULONGLONG deadline);

} // namespace win32::detail
