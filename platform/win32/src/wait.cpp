#include <win32/wait.h>

#include "kernel.h"

#include <win32/error.h>

namespace win32::detail {

bool ResolveWaitables(DWORD count, const HANDLE* handles, std::vector<std::shared_ptr<Waitable>>& objects)
{
    objects.clear();
    for (DWORD i = 0; i < count; ++i) {
        auto object = KernelHandles().Find<Waitable>(handles[i]);
        if (!object)
            return false;
        objects.push_back(std::move(object));
    }
    return true;
}

DWORD TryAcquire(const std::vector<std::shared_ptr<Waitable>>& objects, bool waitAll)
{
    if (waitAll) {
        for (const auto& object : objects)
            if (!object->Signalled())
                return WAIT_TIMEOUT;
        for (const auto& object : objects)
            object->Acquire();
        return WAIT_OBJECT_0;
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->Signalled()) {
            objects[i]->Acquire();
            return WAIT_OBJECT_0 + static_cast<DWORD>(i);
        }
    }
    return WAIT_TIMEOUT;
}

} // namespace win32::detail

using namespace win32::detail;

namespace {

DWORD WaitUntilDeadline(DWORD count, const HANDLE* handles, BOOL waitAll, ULONGLONG deadline)
{
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::unique_lock<std::mutex> lock(KernelLock());
    std::vector<std::shared_ptr<Waitable>> objects;
    if (!ResolveWaitables(count, handles, objects)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    for (;;) {
        const DWORD result = TryAcquire(objects, waitAll != FALSE);
        if (result != WAIT_TIMEOUT)
            return result;
        if (deadline != kNever && Now() >= deadline)
            return WAIT_TIMEOUT;
        WaitUntil(lock, deadline);
    }
}

} // namespace

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    return WaitUntilDeadline(count, handles, waitAll, DeadlineAfter(milliseconds));
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds)
{
    return WaitForMultipleObjects(1, &object, FALSE, milliseconds);
}

DWORD win32::WaitForSingleObjectUntil(HANDLE object, ULONGLONG deadline)
{
    return WaitUntilDeadline(1, &object, FALSE, deadline);
}
