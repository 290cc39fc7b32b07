#pragma once

#include <win32/types.h>

/// Closes a kernel handle (an open file, ...). FALSE with ERROR_INVALID_HANDLE
/// for a handle that is not open.
BOOL CloseHandle(HANDLE handle);
