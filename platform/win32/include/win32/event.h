#pragma once

// Events: manual-reset ones stay signalled until reset; auto-reset ones release
// one waiter and clear themselves.

#include <win32/security_attributes.h>
#include <win32/types.h>

/// Names are accepted and ignored: events are never shared between processes here.
HANDLE CreateEventW(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCWSTR name);
inline HANDLE CreateEvent(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCWSTR name)
{
    return CreateEventW(attributes, manualReset, initialState, name);
}
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
