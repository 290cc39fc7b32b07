#pragma once

// The layer's message loops: the thread's main loop, modal loops, pumping waits
// and the test helpers that pump a thread's queue until it is idle. Each works
// on the calling thread's queue and offers every message to the thread's filter
// first (where a thread object handles its thread messages, as MFC's
// PreTranslateMessage does), so thread messages are not lost inside modal loops.

#include <win32/clock.h>
#include <win32/message.h>

#include <cstddef>
#include <functional>

namespace win32 {

/// Returns true when it has handled the message (it is then neither translated
/// nor dispatched). Runs on the thread that set it.
using MessageFilter = std::function<bool(MSG& message)>;

/// Sets the calling thread's filter; returns the previous one.
MessageFilter SetMessageFilter(MessageFilter filter);

/// Offers the message to the filter, then translates and dispatches it.
/// Exceptions from the filter are reported on standard error like those of
/// window procedures.
void ProcessMessage(MSG& message);

/// Waits for one message and processes it; false on WM_QUIT, whose exit code
/// goes to `exitCode`.
bool PumpMessage(int* exitCode = nullptr);

/// Until WM_QUIT; returns its exit code.
int RunMessageLoop();

/// Disables `owner` (when given and enabled) and processes messages until
/// `finished` is true, checked before each wait. A WM_QUIT ends it early and is
/// posted again for the loop outside. Returns false when a quit ended it.
bool RunModalLoop(HWND owner, const std::function<bool()>& finished);

/// Processes every message the calling thread has now, including sent
/// messages, expired timers and WM_PAINT, until none is left. A WM_QUIT stops
/// it and stays queued. Returns how many messages were processed.
std::size_t PumpUntilIdle();

/// For the virtual clock: moves `clock` forward by `milliseconds`, stopping at
/// each expiry of the calling thread's timers on the way and pumping until idle
/// there and at the end, so that every tick happens at its exact time.
std::size_t AdvanceAndPump(ManualClock& clock, DWORD milliseconds);

/// WaitForMultipleObjects that processes the caller's messages while it waits.
/// A WM_QUIT seen meanwhile stops the processing of posted messages and is
/// posted again before returning.
DWORD PumpingWait(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);

} // namespace win32
