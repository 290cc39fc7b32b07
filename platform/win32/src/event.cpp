/*
 * Implements events as waitable objects in the kernel handle table. Setting and resetting share
 * one path that takes the kernel lock, finds the event, changes its flag and wakes the waiters.
 */
#include <win32/event.h>

#include "kernel.h"

#include <win32/error.h>

namespace win32::detail {
namespace {

class EventObject : public Waitable {
public:
    EventObject(bool manualReset, bool signalled) : manualReset(manualReset), signalled(signalled) {}

    bool Signalled() const override { return signalled; }
    void Acquire() override
    {
        // A successful wait consumes an auto-reset event, while a manual-reset event stays
        // signalled until ResetEvent.
        if (!manualReset)
            signalled = false;
    }

    const bool manualReset;
    bool signalled;
};

template <class Change>
BOOL ChangeEvent(HANDLE handle, Change change)
{
    std::lock_guard<std::mutex> lock(KernelLock());
    auto event = KernelHandles().Find<EventObject>(handle);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // The flag changes under the kernel lock and before the wake, so that woken waiters find the
    // new state.
    change(*event);
    WakeAll();
    return TRUE;
}

} // namespace
} // namespace win32::detail

using namespace win32::detail;

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCWSTR)
{
    return win32::KernelHandles().Insert(std::make_shared<EventObject>(manualReset != FALSE, initialState != FALSE));
}

BOOL SetEvent(HANDLE event)
{
    return ChangeEvent(event, [](EventObject& e) { e.signalled = true; });
}

BOOL ResetEvent(HANDLE event)
{
    return ChangeEvent(event, [](EventObject& e) { e.signalled = false; });
}
