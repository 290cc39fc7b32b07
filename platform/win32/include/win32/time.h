#pragma once

#include <win32/types.h>

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
using LPFILETIME = FILETIME*;

/// Milliseconds of the monotonic clock, wrapping after 49.7 days.
DWORD GetTickCount();
ULONGLONG GetTickCount64();

/// The wall clock in 100-ns units since 1601-01-01 UTC.
void GetSystemTimeAsFileTime(LPFILETIME systemTime);

/// The monotonic clock in 100-ns units; the source for stopwatches.
BOOL QueryUnbiasedInterruptTime(PULONGLONG unbiasedTime);
