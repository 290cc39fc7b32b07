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

/// One family of handles (kernel objects, find enumerations, registry keys, GDI
/// objects). A table is safe between threads. Objects stay alive while a caller
/// holds the pointer that `Find` gave, even when the handle is closed meanwhile.
/// All tables draw their numbers from one sequence (multiples of four from
/// 0x100, never reused), so a handle of one family is never one of another's:
/// CloseHandle given a registry key fails rather than closing someone's file.
class HandleTable {
public:
    HANDLE Insert(std::shared_ptr<HandleObject> object);

    template <class T>
    std::shared_ptr<T> Find(HANDLE handle) const
    {
        return std::dynamic_pointer_cast<T>(FindObject(handle));
    }

    /// Forgets the handle; false when it was not in the table.
    bool Remove(HANDLE handle);

private:
    std::shared_ptr<HandleObject> FindObject(HANDLE handle) const;

    mutable std::mutex mutex_;
    std::unordered_map<std::uintptr_t, std::shared_ptr<HandleObject>> objects_;
};

/// The table behind CloseHandle. It is never destroyed, so handles keep working
/// while static objects are destroyed.
HandleTable& KernelHandles();

} // namespace win32
