/*
 * Runs real threads through the ways of starting one: from a run-time class, from a function, and
 * from an object the caller already has. Results come back through exit codes, events and atomics,
 * and the tests wait on these before they read. Tests that look at a thread object after its end
 * turn off m_bAutoDelete first and so own the object. The last two tests cover the events and
 * locks themselves.
 */
#include <mfc/sync_objects.h>
#include <mfc/win_thread.h>

#include <win32/message_loop.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A user-interface thread: answers WM_USER + 1 as a thread message and quits on WM_USER + 2.
class CCountingThread : public CWinThread {
    DECLARE_DYNCREATE(CCountingThread)
public:
    // Static because AfxBeginThread makes the object itself, and atomic because the thread writes
    // what the test reads. The test resets both before starting.
    static std::atomic<int> handled;
    static std::atomic<bool> sawItself;

    BOOL InitInstance() override { return TRUE; }
    BOOL PreTranslateMessage(MSG* message) override
    {
        // Window messages and those below WM_USER go on to normal dispatch. Of the rest, WM_USER +
        // 1 is counted and any other quits with its wParam as the exit code.
        if (message->hwnd || message->message < WM_USER)
            return FALSE;
        sawItself = AfxGetThread() == this;
        if (message->message == WM_USER + 1)
            ++handled;
        else
            PostQuitMessage(static_cast<int>(message->wParam));
        return TRUE;
    }
};
std::atomic<int> CCountingThread::handled{0};
std::atomic<bool> CCountingThread::sawItself{false};
IMPLEMENT_DYNCREATE(CCountingThread, CWinThread)

TEST(WinThreadTest, ARunTimeClassThreadRunsItsMessageLoopUntilQuit)
{
    CCountingThread::handled = 0;
    CCountingThread::sawItself = false;
    // Suspended, so that the thread can't finish and delete its object before auto-deletion is
    // turned off below.
    CWinThread* thread =
        AfxBeginThread(RUNTIME_CLASS(CCountingThread), THREAD_PRIORITY_BELOW_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(thread->IsKindOf(RUNTIME_CLASS(CCountingThread)));
    thread->m_bAutoDelete = FALSE;
    EXPECT_EQ(thread->GetThreadPriority(), THREAD_PRIORITY_BELOW_NORMAL);
    // Its queue takes messages before it runs.
    EXPECT_TRUE(thread->PostThreadMessage(WM_USER + 1, 0, 0));
    EXPECT_TRUE(thread->PostThreadMessage(WM_USER + 1, 0, 0));
    // Posted last, so both counted messages are handled before the loop ends; 17 travels through
    // PostQuitMessage to the exit code.
    EXPECT_TRUE(thread->PostThreadMessage(WM_USER + 2, 17, 0));
    thread->ResumeThread();
    EXPECT_EQ(WaitForSingleObject(thread->m_hThread, INFINITE), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    GetExitCodeThread(thread->m_hThread, &exitCode);
    EXPECT_EQ(exitCode, 17u);
    EXPECT_EQ(CCountingThread::handled, 2);
    EXPECT_TRUE(CCountingThread::sawItself);
    delete thread;
}

// A worker that overrides Run, as the track pool's workers do, and tells when it is deleted.
class CWorker : public CWinThread {
    DECLARE_DYNCREATE(CWorker)
public:
    static CEvent* deleted;
    // Signals through a static pointer, which must be set before a worker is started.
    ~CWorker() override { deleted->SetEvent(); }
    BOOL InitInstance() override { return TRUE; }
    // Replaces the message loop, so the thread ends as soon as this returns.
    int Run() override { return ExitInstance() + 5; }
};
CEvent* CWorker::deleted = nullptr;
IMPLEMENT_DYNCREATE(CWorker, CWinThread)

TEST(WinThreadTest, AnAutoDeletingThreadObjectIsDeletedWhenItsThreadEnds)
{
    CEvent deleted(FALSE, TRUE);
    CWorker::deleted = &deleted;
    // The pointer is only compared: the object may already be gone when the call returns.
    ASSERT_NE(AfxBeginThread(RUNTIME_CLASS(CWorker), THREAD_PRIORITY_IDLE), nullptr);
    // Waits without a limit, so an object that is never deleted hangs the test instead of failing
    // it.
    EXPECT_TRUE(deleted.Lock());
}

TEST(WinThreadTest, AFunctionThreadReturnsTheFunctionsResult)
{
    // Static so that the lambda can reach it without a capture; only a captureless lambda converts
    // to a thread function pointer.
    static CEvent* started = nullptr;
    CEvent event;
    started = &event;
    CWinThread* thread = AfxBeginThread(
        [](LPVOID parameter) -> UINT {
            started->SetEvent();
            return static_cast<UINT>(reinterpret_cast<ULONG_PTR>(parameter));
        },
        reinterpret_cast<LPVOID>(9), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    thread->m_bAutoDelete = FALSE;
    // A poll that doesn't wait: the suspended thread can't have signalled yet.
    EXPECT_FALSE(event.Lock(0));
    thread->ResumeThread();
    EXPECT_TRUE(event.Lock());
    WaitForSingleObject(*thread, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeThread(*thread, &exitCode);
    EXPECT_EQ(exitCode, 9u);
    delete thread;
    EXPECT_EQ(AfxBeginThread(RUNTIME_CLASS(CObject)), nullptr); // not a thread class
}

// Records what the thread object holds when its thread starts running.
class CSelfAware : public CWinThread {
public:
    // Returning FALSE ends the thread without entering the message loop.
    BOOL InitInstance() override
    {
        sawHandle = m_hThread != nullptr;
        sawId = m_nThreadID == GetCurrentThreadId();
        return FALSE;
    }
    std::atomic<bool> sawHandle{false};
    std::atomic<bool> sawId{false};
};

TEST(WinThreadTest, AThreadStartedAtOnceFindsItsHandleAndIdInItsObject)
{
    CSelfAware thread;
    // The object lives on the stack and must not be deleted by its thread.
    thread.m_bAutoDelete = FALSE;
    // Not suspended, so InitInstance may run before this call returns; handle and id must be
    // stored by then.
    ASSERT_TRUE(thread.CreateThread());
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(thread.sawHandle);
    EXPECT_TRUE(thread.sawId);
}

TEST(SyncObjectsTest, EventsPollAndResetAsTheirKindSays)
{
    CEvent automatic;
    EXPECT_FALSE(automatic.Lock(0));
    automatic.SetEvent();
    EXPECT_TRUE(automatic.Lock(0));
    EXPECT_FALSE(automatic.Lock(0)); // the poll consumed it
    // Signalled from the start and reset by hand, so repeated polls succeed until ResetEvent.
    CEvent manual(TRUE, TRUE);
    EXPECT_TRUE(manual.Lock(0));
    EXPECT_TRUE(manual.Lock(0));
    manual.ResetEvent();
    EXPECT_FALSE(manual.Lock(0));
}

TEST(SyncObjectsTest, SingleLockHoldsACriticalSectionForItsScope)
{
    CCriticalSection section;
    {
        CSingleLock lock(&section, TRUE);
        EXPECT_TRUE(lock.IsLocked());
        // Starts as TRUE, so the FALSE below can only come from the other thread's attempt.
        BOOL entered = TRUE;
        // Needs a second thread, since a critical section lets its owner enter again.
        std::thread([&] { entered = TryEnterCriticalSection(section); }).join();
        EXPECT_FALSE(entered);
    }
    BOOL entered = FALSE;
    std::thread([&] {
        entered = TryEnterCriticalSection(section);
        // Left on the thread that entered it, as a critical section requires.
        if (entered)
            LeaveCriticalSection(section);
    }).join();
    EXPECT_TRUE(entered);
}

} // namespace
