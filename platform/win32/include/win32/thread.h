#pragma once

// Threads with waitable handles, exit codes and priorities, the processor
// count, and sleeping on the process's clock.

#include <win32/types.h>

// Nothing here has access control; only a null pointer is ever passed.
struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID parameter);

constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr DWORD STILL_ACTIVE = 259;

constexpr int THREAD_PRIORITY_IDLE = -15;
constexpr int THREAD_PRIORITY_LOWEST = -2;
constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
constexpr int THREAD_PRIORITY_HIGHEST = 2;
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;
constexpr int THREAD_PRIORITY_ERROR_RETURN = 0x7FFFFFFF;

/// Starts `start(parameter)` on a new thread with its own message queue (so
/// PostThreadMessage works at once). With CREATE_SUSPENDED it waits for
/// ResumeThread. The handle is signalled when the thread ends. The stack size is
/// a hint; 0 takes the default.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE start, LPVOID parameter,
                    DWORD flags, LPDWORD threadId);
/// Returns the previous suspend count, or (DWORD)-1 on a bad handle.
DWORD ResumeThread(HANDLE thread);
/// Only a thread that has not started running yet can be suspended here; a
/// running one gives (DWORD)-1 with ERROR_NOT_SUPPORTED.
DWORD SuspendThread(HANDLE thread);
/// STILL_ACTIVE until the thread's routine has returned, then its result.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
/// Idle maps to the Linux idle scheduling class, the lower ones to positive nice
/// values, the higher ones to negative nice values where the process may raise
/// them (otherwise the thread stays at normal). The value asked for is what
/// GetThreadPriority reports.
BOOL SetThreadPriority(HANDLE thread, int priority);
int GetThreadPriority(HANDLE thread);
/// A pseudo handle that names the calling thread; closing it does nothing.
HANDLE GetCurrentThread();
DWORD GetCurrentThreadId();
/// Waits on the process's clock (virtual time when a test switched it on);
/// 0 only yields.
void Sleep(DWORD milliseconds);

struct SYSTEM_INFO {
    WORD wProcessorArchitecture;
    WORD wReserved;
    DWORD dwPageSize;
    LPVOID lpMinimumApplicationAddress;
    LPVOID lpMaximumApplicationAddress;
    DWORD_PTR dwActiveProcessorMask;
    DWORD dwNumberOfProcessors;
    DWORD dwProcessorType;
    DWORD dwAllocationGranularity;
    WORD wProcessorLevel;
    WORD wProcessorRevision;
};
using LPSYSTEM_INFO = SYSTEM_INFO*;

constexpr WORD PROCESSOR_ARCHITECTURE_AMD64 = 9;

/// The processors this process may run on. Nothing runs under emulation here,
/// so the native information is the same.
void GetSystemInfo(LPSYSTEM_INFO info);
void GetNativeSystemInfo(LPSYSTEM_INFO info);

namespace win32 {
/// Makes GetSystemInfo report `count` processors (0 restores the machine's count),
/// so that code which sizes itself by the processor count can be tested.
void SetProcessorCountForTesting(DWORD count);
} // namespace win32
