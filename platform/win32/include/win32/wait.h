#pragma once

// Waiting for kernel objects (events, threads) with time-outs on the process's
// clock. These waits do not handle messages; the pumping wait is
// win32::PumpingWait in <win32/message_loop.h>.

#include <win32/types.h>

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_ABANDONED_0 = 0x80;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
/// Waiting for any: the lowest signalled index wins and only that object is
/// acquired (an auto-reset event at another index stays signalled). Waiting
/// for all: returns WAIT_OBJECT_0 once every object is signalled at the same
/// time, acquiring them all together. A bad handle or count gives WAIT_FAILED
/// with ERROR_INVALID_HANDLE or ERROR_INVALID_PARAMETER.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL waitAll, DWORD milliseconds);

namespace win32 {

/// WaitForSingleObject until an absolute `deadline` on the process's monotonic
/// clock (100-ns units of Clock::MonotonicTime). A waiter that read the clock
/// to compute its deadline loses no time between that reading and the wait,
/// which matters on a virtual clock that moves only when told.
/// `kWaitForever` has no deadline.
constexpr ULONGLONG kWaitForever = ~0ull;
DWORD WaitForSingleObjectUntil(HANDLE object, ULONGLONG deadline);

} // namespace win32
