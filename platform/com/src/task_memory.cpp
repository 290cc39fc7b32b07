/*
 * Task memory comes from the C heap.
 */
#include <com/task_memory.h>

#include <cstdlib>

LPVOID CoTaskMemAlloc(SIZE_T size)
{
    // malloc(0) may return null, which would look like a failure.
    return std::malloc(size == 0 ? 1 : size);
}

void CoTaskMemFree(LPVOID block)
{
    std::free(block);
}
