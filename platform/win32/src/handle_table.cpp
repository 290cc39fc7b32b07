#include "handle_table.h"

#include <win32/error.h>
#include <win32/handle.h>

#include <atomic>

namespace win32 {
namespace {

// Multiples of four, as Windows hands them out; they never reach 2^32 in
// practice. Below 0x100 lie the numbers that stand for system colour brushes.
std::atomic<std::uintptr_t> nextHandle{0x100};

} // namespace

HANDLE HandleTable::Insert(std::shared_ptr<HandleObject> object)
{
    const std::uintptr_t value = nextHandle.fetch_add(4);
    std::lock_guard<std::mutex> lock(mutex_);
    objects_.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

bool HandleTable::Remove(HANDLE handle)
{
    std::shared_ptr<HandleObject> object;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = objects_.find(reinterpret_cast<std::uintptr_t>(handle));
        if (found == objects_.end())
            return false;
        object = std::move(found->second);
        objects_.erase(found);
    }
    // The object is destroyed outside the lock: its destructor may use other handles.
    object.reset();
    return true;
}

std::shared_ptr<HandleObject> HandleTable::FindObject(HANDLE handle) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = objects_.find(reinterpret_cast<std::uintptr_t>(handle));
    return found == objects_.end() ? nullptr : found->second;
}

HandleTable& KernelHandles()
{
    static HandleTable* table = new HandleTable;
    return *table;
}

} // namespace win32

BOOL CloseHandle(HANDLE handle)
{
    if (!win32::KernelHandles().Remove(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
