#pragma once

// Closing the handles of kernel objects (threads, events, ...). Every kernel
// object and every window has a small positive number from one process-wide
// table; an object lives while a handle or its own activity (a running thread)
// holds it.

#include <win32/types.h>

/// Fails with ERROR_INVALID_HANDLE for an unknown handle or a window's.
BOOL CloseHandle(HANDLE object);
