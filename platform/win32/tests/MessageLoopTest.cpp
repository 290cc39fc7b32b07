/*
 * Checks the loops that run inside a call: the modal loop, the wait that pumps messages and the
 * message box. Each test queues messages, a timer or a quit beforehand, enters the nested loop and
 * then checks what was served and what was left for the outer loop. Time comes from a manual clock
 * where a timer or a timeout matters, so no test depends on real delays. Filters and policies are
 * replaced for one test and then put back.
 */
#include "TestWindows.h"

#include <win32/event.h>
#include <win32/handle.h>
#include <win32/message_box.h>
#include <win32/message_loop.h>
#include <win32/thread.h>
#include <win32/timer.h>
#include <win32/wait.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Global because RecordTimer is a plain function and cannot capture; the test clears it before
// use.
std::vector<UINT> delivered;

// The message posted here is what lets the filter set done, so the modal loop can end only after
// the timer has fired.
void RecordTimer(HWND, UINT, UINT_PTR, DWORD)
{
    delivered.push_back(WM_TIMER);
    PostThreadMessageW(GetCurrentThreadId(), WM_USER + 2, 0, 0);
}

TEST(ModalLoopTest, KeepsDeliveringThreadMessagesAndTimers)
{
    win32::ManualClock clock;
    win32::ScopedClock scoped(clock);
    delivered.clear();
    HWND owner = testing_windows::Create(nullptr);
    bool ownerWasDisabled = false;
    bool done = false;
    // The thread object's filter sees thread messages, as MFC's PreTranslateMessage does.
    auto previous = win32::SetMessageFilter([&](MSG& message) {
        // The thread timer's WM_TIMER has no window either, but lies below WM_USER and must pass:
        // if the filter took it, RecordTimer would not run and the loop would never end.
        if (message.hwnd || message.message < WM_USER)
            return false;
        delivered.push_back(message.message);
        ownerWasDisabled = !IsWindowEnabled(owner);
        // The advance equals the timer's interval of 100, so the timer falls due while the loop is
        // running.
        if (message.message == WM_USER + 1)
            clock.AdvanceMilliseconds(100); // time passes while the dialog is up
        else
            done = true;
        return true;
    });
    // Without a window the system chooses the timer id, so the returned value is needed for
    // KillTimer.
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, RecordTimer);
    PostThreadMessageW(GetCurrentThreadId(), WM_USER + 1, 0, 0);
    EXPECT_TRUE(win32::RunModalLoop(owner, [&] { return done; }));
    EXPECT_EQ(delivered, (std::vector<UINT>{WM_USER + 1, WM_TIMER, WM_USER + 2}));
    EXPECT_TRUE(ownerWasDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    KillTimer(nullptr, timer);
    win32::SetMessageFilter(previous);
    DestroyWindow(owner);
}

TEST(ModalLoopTest, QuitEndsItAndIsPostedAgainForTheOuterLoop)
{
    PostQuitMessage(4);
    // The condition never becomes true, so only the pending quit can end this loop.
    EXPECT_FALSE(win32::RunModalLoop(nullptr, [] { return false; }));
    MSG message{};
    EXPECT_FALSE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(message.wParam, 4u);
}

TEST(PumpingWaitTest, ServesMessagesSentAndPostedWhileItWaits)
{
    std::vector<UINT> seen;
    HWND window = testing_windows::Create(testing_windows::Recording(seen), 0);
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    PostMessageW(window, WM_USER + 1, 0, 0);
    // The other thread's send completes only if the wait handles it.
    std::thread sender([&] {
        // The event is set only after the send has returned. A wait that did not serve sent
        // messages would leave both threads waiting for each other.
        SendMessageW(window, WM_USER + 2, 0, 0);
        SetEvent(done);
    });
    EXPECT_EQ(win32::PumpingWait(1, &done, FALSE, INFINITE), WAIT_OBJECT_0);
    sender.join();
    EXPECT_NE(std::find(seen.begin(), seen.end(), WM_USER + 1), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), WM_USER + 2), seen.end());
    CloseHandle(done);
    DestroyWindow(window);
}

TEST(PumpingWaitTest, KeepsAQuitForLaterAndTimesOutOnTheVirtualClock)
{
    win32::ManualClock clock;
    win32::ScopedClock scoped(clock);
    HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // The quit is already pending when the wait begins; the wait must neither end early because of
    // it nor use it up.
    PostQuitMessage(9);
    std::atomic<bool> finished{false};
    // The manual clock moves only when told to, and this thread is busy waiting, so another one
    // advances it in steps of 10 until the timeout of 50 is reached.
    std::thread ticker([&] {
        while (!finished) {
            clock.AdvanceMilliseconds(10);
            std::this_thread::yield();
        }
    });
    EXPECT_EQ(win32::PumpingWait(1, &never, FALSE, 50), WAIT_TIMEOUT);
    finished = true;
    ticker.join();
    MSG message{};
    EXPECT_FALSE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(message.wParam, 9u);
    CloseHandle(never);
}

TEST(MessageBoxTest, ThePolicyAnswersAfterPendingMessagesAreServed)
{
    std::vector<UINT> seen;
    HWND owner = testing_windows::Create(testing_windows::Recording(seen));
    PostMessageW(owner, WM_USER, 0, 0);
    win32::MessageBoxRequest asked{};
    bool ownerDisabled = false;
    auto previous = win32::SetMessageBoxPolicy([&](const win32::MessageBoxRequest& request) {
        asked = request;
        // Sampled inside the policy, because the owner is enabled again by the time MessageBoxW
        // returns.
        ownerDisabled = !IsWindowEnabled(owner);
        return IDNO;
    });
    EXPECT_EQ(MessageBoxW(owner, L"Save changes?", L"Editor", MB_YESNO), IDNO);
    EXPECT_EQ(asked.text, L"Save changes?");
    EXPECT_EQ(asked.caption, L"Editor");
    EXPECT_EQ(asked.owner, owner);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_NE(std::find(seen.begin(), seen.end(), WM_USER), seen.end());
    win32::SetMessageBoxPolicy(previous);
    DestroyWindow(owner);
}

TEST(MessageBoxTest, WithoutAPolicyTheDefaultButtonAnswers)
{
    struct Case {
        UINT type;
        int answer;
    };
    // The default button is counted from the left: the third of Yes, No, Cancel is Cancel, the
    // second of Abort, Retry, Ignore is Retry.
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win32::DefaultMessageBoxAnswer(c.type), c.answer) << c.type;
    // With no policy set, the box leaves its caption and text on stderr, so the output is captured
    // around the call.
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxW(nullptr, L"Disk full", L"Recorder", MB_OK | MB_ICONERROR), IDOK);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Recorder: Disk full"), std::string::npos);
}

} // namespace
