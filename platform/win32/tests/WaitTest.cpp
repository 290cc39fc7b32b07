/*
 * Covers events, waits on one or several handles, and threads with their exit codes, suspension
 * and priority. A wait with a time-out of 0 serves as a probe, but on an auto-reset event a
 * successful probe also takes the signal, so the order of the checks matters. The tests of
 * time-outs and Sleep install a ManualClock and move it from the main thread while a second thread
 * waits on it.
 */
#include <win32/clock.h>
#include <win32/error.h>
#include <win32/event.h>
#include <win32/handle.h>
#include <win32/thread.h>
#include <win32/time.h>
#include <win32/wait.h>

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <thread>

namespace {

// Creates one unsignalled event for each flag, TRUE for manual reset and FALSE for auto reset, and
// closes the handles when the test ends, also when an ASSERT leaves it early.
struct Events {
    explicit Events(std::initializer_list<BOOL> manualResets)
    {
        for (BOOL manual : manualResets)
            handles.push_back(CreateEventW(nullptr, manual, FALSE, nullptr));
    }
    ~Events()
    {
        for (HANDLE handle : handles)
            CloseHandle(handle);
    }
    std::vector<HANDLE> handles;
};

TEST(WaitTest, AnyPicksTheLowestSignalledIndexAndConsumesOnlyIt)
{
    Events events({FALSE, FALSE, FALSE});
    // Index 2 is signalled first, so the answer of 1 shows that position decides and not the order
    // of signalling.
    SetEvent(events.handles[2]);
    SetEvent(events.handles[1]);
    EXPECT_EQ(WaitForMultipleObjects(3, events.handles.data(), FALSE, 0), WAIT_OBJECT_0 + 1);
    // Index 1 was consumed, index 2 still signalled.
    EXPECT_EQ(WaitForSingleObject(events.handles[1], 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForMultipleObjects(3, events.handles.data(), FALSE, 0), WAIT_OBJECT_0 + 2);
    EXPECT_EQ(WaitForMultipleObjects(3, events.handles.data(), FALSE, 0), WAIT_TIMEOUT);
}

TEST(WaitTest, ManualResetStaysSignalledAutoResetReleasesOne)
{
    Events events({TRUE, FALSE});
    SetEvent(events.handles[0]);
    SetEvent(events.handles[1]);
    EXPECT_EQ(WaitForSingleObject(events.handles[0], 0), WAIT_OBJECT_0);
    // The repeated wait is the point: the first one must not have reset the event.
    EXPECT_EQ(WaitForSingleObject(events.handles[0], 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(events.handles[1], 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(events.handles[1], 0), WAIT_TIMEOUT);
    ResetEvent(events.handles[0]);
    EXPECT_EQ(WaitForSingleObject(events.handles[0], 0), WAIT_TIMEOUT);
}

TEST(WaitTest, AllWaitsForEveryObjectAtOnceAndAcquiresThemTogether)
{
    Events events({FALSE, TRUE});
    SetEvent(events.handles[0]);
    EXPECT_EQ(WaitForMultipleObjects(2, events.handles.data(), TRUE, 0), WAIT_TIMEOUT);
    // The failed wait for all took nothing.
    EXPECT_EQ(WaitForSingleObject(events.handles[0], 0), WAIT_OBJECT_0);
    // The probe above took the signal of the auto-reset event, so it has to be set again.
    SetEvent(events.handles[0]);
    SetEvent(events.handles[1]);
    EXPECT_EQ(WaitForMultipleObjects(2, events.handles.data(), TRUE, 0), WAIT_OBJECT_0);
    // The successful wait consumed the auto-reset event, while the manual-reset one stays
    // signalled.
    EXPECT_EQ(WaitForSingleObject(events.handles[0], 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(events.handles[1], 0), WAIT_OBJECT_0);
}

TEST(WaitTest, BadHandlesAndCountsFail)
{
    HANDLE bogus = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(0x7FFFFFF0));
    EXPECT_EQ(WaitForSingleObject(bogus, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    Events events({FALSE});
    EXPECT_EQ(WaitForMultipleObjects(0, events.handles.data(), FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // Created signalled, so a wait on the open handle would succeed at once; WAIT_FAILED can only
    // come from the handle being closed.
    HANDLE closed = CreateEventW(nullptr, FALSE, TRUE, nullptr);
    EXPECT_TRUE(CloseHandle(closed));
    EXPECT_FALSE(CloseHandle(closed));
    EXPECT_EQ(WaitForSingleObject(closed, 0), WAIT_FAILED);
}

TEST(WaitTest, SetEventFromAnotherThreadWakesAnInfiniteWait)
{
    Events events({FALSE});
    // Either thread may come first: a signal set before the wait begins stays until the wait takes
    // it.
    std::thread setter([&] { SetEvent(events.handles[0]); });
    EXPECT_EQ(WaitForSingleObject(events.handles[0], INFINITE), WAIT_OBJECT_0);
    setter.join();
}

TEST(WaitTest, TimeOutsFollowTheVirtualClock)
{
    win32::ManualClock clock;
    win32::ScopedClock scoped(clock);
    Events events({FALSE});
    std::atomic<bool> done{false};
    // These two are plain variables because the waiter writes them before it ends and they are
    // read only after the join.
    DWORD result = 0;
    ULONGLONG returnedAt = 0;
    std::thread waiter([&] {
        result = WaitForSingleObject(events.handles[0], 100);
        returnedAt = GetTickCount64();
        done = true;
    });
    // However the steps fall, the wait ends with its time-out, and not before 100 ms of virtual time.
    while (!done) {
        // The waiter may start late, say at 30 with its deadline at 130, so the clock has to keep
        // moving until it reports back; a single jump of 100 could come before the wait and leave
        // it hanging.
        clock.AdvanceMilliseconds(10);
        std::this_thread::yield();
    }
    waiter.join();
    EXPECT_EQ(result, WAIT_TIMEOUT);
    EXPECT_GE(returnedAt, 100u);
}

DWORD ReturnParameter(LPVOID parameter)
{
    return static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(parameter));
}

TEST(ThreadTest, HandleIsSignalledWithTheExitCode)
{
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, ReturnParameter, reinterpret_cast<LPVOID>(42), 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &exitCode));
    EXPECT_EQ(exitCode, 42u);
    EXPECT_TRUE(CloseHandle(thread));
}

TEST(ThreadTest, SuspendedThreadRunsOnlyAfterResume)
{
    // Static because the thread procedure must convert to a plain function pointer, which a
    // capturing lambda cannot. It is reset below in case the test runs more than once in a
    // process.
    static std::atomic<bool> ran;
    ran = false;
    HANDLE thread = CreateThread(
        nullptr, 0,
        [](LPVOID) -> DWORD {
            ran = true;
            return 0;
        },
        nullptr, CREATE_SUSPENDED, nullptr);
    DWORD exitCode = 0;
    GetExitCodeThread(thread, &exitCode);
    EXPECT_EQ(exitCode, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    // Both calls return the suspend count as it was before. It starts at 1, goes to 2 here, back
    // to 1 with the first resume, and the thread runs only when the second brings it to 0.
    EXPECT_EQ(SuspendThread(thread), 1u);
    EXPECT_EQ(ResumeThread(thread), 2u);
    EXPECT_FALSE(ran);
    EXPECT_EQ(ResumeThread(thread), 1u);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(ran);
    CloseHandle(thread);
}

TEST(ThreadTest, IdlePriorityUsesTheIdleSchedulingClass)
{
    static std::atomic<int> policy;
    policy = -1;
    HANDLE thread = CreateThread(
        nullptr, 0,
        [](LPVOID) -> DWORD {
            sched_param parameters{};
            int current = 0;
            pthread_getschedparam(pthread_self(), &current, &parameters);
            policy = current;
            return static_cast<DWORD>(GetThreadPriority(GetCurrentThread()));
        },
        nullptr, CREATE_SUSPENDED, nullptr);
    // Set while the thread is suspended, so the priority is in place before the body reads its own
    // scheduling policy.
    EXPECT_TRUE(SetThreadPriority(thread, THREAD_PRIORITY_IDLE));
    // A refused value must leave the earlier priority as it was, which the next line checks.
    EXPECT_FALSE(SetThreadPriority(thread, 7));
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_IDLE);
    ResumeThread(thread);
    WaitForSingleObject(thread, INFINITE);
    DWORD reported = 0;
    GetExitCodeThread(thread, &reported);
    // The idle priority is -15, which travels through the unsigned exit code as 4294967281 and is
    // cast back here.
    EXPECT_EQ(static_cast<int>(reported), THREAD_PRIORITY_IDLE);
    EXPECT_EQ(policy, SCHED_IDLE);
    CloseHandle(thread);
}

TEST(ThreadTest, ProcessorCountCanBeSetForTests)
{
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    EXPECT_GE(info.dwNumberOfProcessors, 1u);
    win32::SetProcessorCountForTesting(1);
    GetNativeSystemInfo(&info);
    EXPECT_EQ(info.dwNumberOfProcessors, 1u);
    // The override is shared by the process, so the count of 1 is not left in place for later
    // tests.
    win32::SetProcessorCountForTesting(0);
}

TEST(ThreadTest, SleepWaitsForVirtualTime)
{
    win32::ManualClock clock;
    win32::ScopedClock scoped(clock);
    std::atomic<bool> done{false};
    std::thread sleeper([&] {
        Sleep(50);
        done = true;
    });
    while (!done) {
        // Small repeated steps, for the same reason as in the time-out test: Sleep counts from
        // whenever the thread gets to it.
        clock.AdvanceMilliseconds(5);
        std::this_thread::yield();
    }
    sleeper.join();
    EXPECT_GE(GetTickCount64(), 50u);
}

} // namespace
