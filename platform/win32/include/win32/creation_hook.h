#pragma once

// A hook that sees every window the calling thread creates before its first
// message (WM_NCCREATE), so that a class library can attach its object and
// subclass the window whatever its class.

#include <win32/user_types.h>

#include <functional>

namespace win32 {

using CreationHook = std::function<void(HWND window)>;

/// Sets the calling thread's hook; returns the previous one. The hook is
/// called on the creating thread without the kernel lock held.
CreationHook SetCreationHook(CreationHook hook);

} // namespace win32
