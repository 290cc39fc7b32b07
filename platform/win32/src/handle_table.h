#pragma once

// Handles are small positive integers looked up in a table, so that they fit in
// 32 bits as on Windows and a closed or made-up handle is recognised.

#include <win32/types.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace win32 {

/// What a handle stands for; each kind of object derives from it.
class HandleObject {
public:
    virtual ~HandleObject() = default;
};

/// One family of handles (kernel objects, find enumerations, registry keys). A
/// table is safe between threads. Objects stay alive while a caller holds the
/// pointer that `Find` gave, even when the handle is closed meanwhile.
class HandleTable {
public:
    /// Numbers start at `first` and go up in fours, never reused.
    explicit HandleTable(std::uintptr_t first = 4) : next_(first) {}

    HANDLE Insert(std::shared_ptr<HandleObject> object);

    template <class T> std::shared_ptr<T> Find(HANDLE handle) const
    {
        return std::dynamic_pointer_cast<T>(FindObject(handle));
    }

    /// Forgets the handle; false when it was not in the table.
    bool Remove(HANDLE handle);

private:
    std::shared_ptr<HandleObject> FindObject(HANDLE handle) const;

    mutable std::mutex mutex_;
    std::uintptr_t next_;
    std::unordered_map<std::uintptr_t, std::shared_ptr<HandleObject>> objects_;
};

/// The table behind CloseHandle. It is never destroyed, so handles keep working
/// while static objects are destroyed.
HandleTable& KernelHandles();

} // namespace win32
