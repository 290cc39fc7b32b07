#pragma once

// Waiting in an apartment: the caller's messages (sent, posted, timers, paint)
// are dispatched while it waits, so windows and calls into the thread stay
// served. Every apartment pumps here; nothing calls it from a thread that must
// not.

#include <com/errors.h>
#include <win32/types.h>
#include <win32/wait.h>

constexpr DWORD COWAIT_WAITALL = 0x1;
constexpr DWORD COWAIT_ALERTABLE = 0x2;
constexpr DWORD COWAIT_INPUTAVAILABLE = 0x4;

/// The wait timed out.
constexpr HRESULT RPC_S_CALLPENDING = static_cast<HRESULT>(0x80010115u);

/// S_OK with the index of the handle that ended the wait (the lowest signalled
/// one; 0 when waiting for all), RPC_S_CALLPENDING on a time-out, E_INVALIDARG
/// for no handles or no index, the Win32 error as an HRESULT for a bad handle.
HRESULT CoWaitForMultipleHandles(DWORD flags, DWORD milliseconds, ULONG count, const HANDLE* handles, LPDWORD index);
