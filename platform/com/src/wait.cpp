/*
 * Waits for handles through win32::PumpingWait and turns its result into an HRESULT and an index.
 */
#include <com/wait.h>

#include <win32/error.h>
#include <win32/message_loop.h>
#include <win32/wait.h>

HRESULT CoWaitForMultipleHandles(DWORD flags, DWORD milliseconds, ULONG count, const HANDLE* handles, LPDWORD index)
{
    if (!index || !handles || count == 0)
        return E_INVALIDARG;
    const bool waitAll = (flags & COWAIT_WAITALL) != 0;
    const DWORD result = win32::PumpingWait(count, handles, waitAll ? TRUE : FALSE, milliseconds);
    // A timeout or a failure leaves index unchanged; it is written only on success.
    if (result == WAIT_TIMEOUT)
        return RPC_S_CALLPENDING;
    if (result == WAIT_FAILED)
        return HRESULT_FROM_WIN32(GetLastError());
    *index = result - WAIT_OBJECT_0;
    return S_OK;
}
