#pragma once

// The task allocator: memory that one party allocates and another frees, such
// as media type format blocks and enumerated media types.

#include <win32/types.h>

/// Null when the memory cannot be had; a size of 0 gives a valid, distinct block.
LPVOID CoTaskMemAlloc(SIZE_T size);
/// Frees a block from CoTaskMemAlloc; null is allowed.
void CoTaskMemFree(LPVOID block);
