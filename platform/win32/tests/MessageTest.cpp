/*
 * Checks how messages travel between windows and threads: sent ones return the handler's result,
 * posted ones wait in the queue of the owning thread until a loop takes them out. Tests that need
 * a second thread with a window mostly use a helper class that runs a message loop there; others
 * start a bare thread to control when it ends or resumes. The rest work on the test thread's own
 * queue and look at order, filters, quit, exceptions, key translation and registered messages.
 * Tests leave that queue empty of their messages, since later tests on the same thread share it.
 */
#include "TestWindows.h"

#include <win32/error.h>
#include <win32/event.h>
#include <win32/handle.h>
#include <win32/message_loop.h>
#include <win32/thread.h>
#include <win32/wait.h>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

using testing_windows::Create;
using testing_windows::Handler;

// A thread that owns a window and runs a message loop until the window is
// destroyed; tells the test its window through an event.
class WindowThread {
public:
    // Returns only when the window exists. The new thread writes window_ and threadId_ before it
    // sets the event, so the accessors can read them without a lock afterwards.
    explicit WindowThread(Handler handler)
        : ready_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), thread_([this, handler] {
              window_ = Create(
                  [handler](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                      // Done before the handler is asked, so the loop ends even if the handler
                      // answers WM_DESTROY itself.
                      if (message == WM_DESTROY)
                          PostQuitMessage(0);
                      return handler(window, message, wParam, lParam);
                  },
                  0);
              threadId_ = GetCurrentThreadId();
              SetEvent(ready_);
              win32::RunMessageLoop();
          })
    {
        WaitForSingleObject(ready_, INFINITE);
    }
    // A window can be destroyed only by its own thread, so the close is posted. It leads to
    // WM_DESTROY, the quit and the end of the loop; a handler that swallowed WM_CLOSE would make
    // the join wait for ever.
    ~WindowThread()
    {
        PostMessageW(window_, WM_CLOSE, 0, 0);
        thread_.join();
        CloseHandle(ready_);
    }
    HWND window() const { return window_; }
    DWORD threadId() const { return threadId_; }

private:
    // The order of these members matters: the event must exist before the thread starts, and
    // thread_ comes last so that the initial values of window_ and threadId_ cannot overwrite what
    // the thread stores.
    HANDLE ready_;
    HWND window_ = nullptr;
    DWORD threadId_ = 0;
    std::thread thread_;
};

TEST(SendMessageTest, AcrossThreadsReturnsTheHandlersResultFromTheOwningThread)
{
    std::atomic<DWORD> handledOn{0};
    WindowThread owner([&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_USER)
            return std::nullopt;
        // Written on the owner's thread and read on the test's, hence the atomic.
        handledOn = GetCurrentThreadId();
        return static_cast<LRESULT>(wParam + static_cast<WPARAM>(lParam));
    });
    EXPECT_EQ(SendMessageW(owner.window(), WM_USER, 40, 2), 42);
    EXPECT_EQ(handledOn, owner.threadId());
}

TEST(SendMessageTest, TwoThreadsSendingToEachOtherDoNotDeadlock)
{
    // The test thread's window answers 7; the other thread's window, while
    // handling our send, sends to ours and adds one.
    HWND mine = Create(
        [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_USER)
                return 7;
            return std::nullopt;
        },
        0);
    WindowThread other([mine](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER + 1)
            return SendMessageW(mine, WM_USER, 0, 0) + 1;
        return std::nullopt;
    });
    // While this send waits for its reply, the test thread must handle the one coming back to its
    // own window: that gives 7, and the other side adds one.
    EXPECT_EQ(SendMessageW(other.window(), WM_USER + 1, 0, 0), 8);
    DestroyWindow(mine);
}

TEST(SendMessageTest, GivesZeroWhenTheOwningThreadEndsWithoutHandlingIt)
{
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE finish = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HWND window = nullptr;
    std::thread owner([&] {
        window = Create(
            [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                // Handling the message would give 1, and result starts at -1, so the 0 expected
                // below can come only from a send that failed.
                if (message == WM_USER)
                    return 1;
                return std::nullopt;
            },
            0);
        SetEvent(ready);
        WaitForSingleObject(finish, INFINITE); // never serves its queue
    });
    WaitForSingleObject(ready, INFINITE);
    LRESULT result = -1;
    std::thread sender([&] { result = SendMessageW(window, WM_USER, 0, 0); });
    // Whether the send was queued before the owner ended or found the window
    // gone, it returns 0 and nobody waits for ever.
    SetEvent(finish);
    owner.join();
    sender.join();
    EXPECT_EQ(result, 0);
    CloseHandle(ready);
    CloseHandle(finish);
}

TEST(SendMessageTest, ToAnInvalidWindowGivesZero)
{
    EXPECT_EQ(SendMessageW(reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x7FFFFFF1)), WM_USER, 0, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST(PostMessageTest, IsNeverDispatchedInsideTheCall)
{
    std::vector<UINT> seen;
    HWND window = Create(testing_windows::Recording(seen), 0);
    // Creating the window has already recorded messages; they would spoil the checks below.
    seen.clear();
    EXPECT_TRUE(PostMessageW(window, WM_USER, 0, 0));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(win32::PumpUntilIdle(), 1u);
    EXPECT_EQ(seen, std::vector<UINT>{WM_USER});
    DestroyWindow(window);
}

TEST(PostMessageTest, PostedMessagesKeepTheirOrderAndFiltersPickByWindowAndRange)
{
    HWND first = Create(nullptr, 0);
    HWND second = Create(nullptr, 0);
    PostMessageW(first, WM_USER + 1, 0, 0);
    PostMessageW(second, WM_USER + 2, 0, 0);
    PostThreadMessageW(GetCurrentThreadId(), WM_USER + 3, 0, 0);
    MSG message{};
    // The window filter passes over the older message for the first window and leaves it queued.
    ASSERT_TRUE(PeekMessageW(&message, second, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_USER + 2u);
    // The handle -1 selects only messages posted to the thread, those without a window.
    ASSERT_TRUE(PeekMessageW(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_USER + 3u);
    EXPECT_EQ(message.hwnd, nullptr);
    // Only WM_USER + 1 is left, just below the range, so nothing matches although the queue is not
    // empty.
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_USER + 2, WM_USER + 5, PM_REMOVE));
    // PM_NOREMOVE leaves the message in place, so the next call gets the same one.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_USER + 1u);
    EXPECT_EQ(message.hwnd, first);
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    DestroyWindow(first);
    DestroyWindow(second);
}

TEST(PostMessageTest, FailsForUnknownWindowsAndThreads)
{
    EXPECT_FALSE(PostMessageW(reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x7FFFFFF2)), WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_FALSE(PostThreadMessageW(0x7FFFFFF0, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
}

TEST(PostThreadMessageTest, ReachesANewThreadAtOnce)
{
    // The queue exists before the thread runs, even when it starts suspended.
    static std::atomic<UINT> received;
    // The thread's lambda must not capture, since it becomes a plain function pointer; so the
    // variable is static and has to be reset for a repeated run.
    received = 0;
    DWORD id = 0;
    HANDLE thread = CreateThread(
        nullptr, 0,
        [](LPVOID) -> DWORD {
            MSG message{};
            // WM_QUIT makes GetMessageW return 0 but still fills in the message, so its wParam of
            // 5 becomes the exit code.
            while (GetMessageW(&message, nullptr, 0, 0))
                received = message.message;
            return static_cast<DWORD>(message.wParam);
        },
        nullptr, CREATE_SUSPENDED, &id);
    EXPECT_TRUE(PostThreadMessageW(id, WM_USER + 9, 0, 0));
    EXPECT_TRUE(PostThreadMessageW(id, WM_QUIT, 5, 0));
    ResumeThread(thread);
    WaitForSingleObject(thread, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeThread(thread, &exitCode);
    EXPECT_EQ(received, WM_USER + 9u);
    EXPECT_EQ(exitCode, 5u);
    CloseHandle(thread);
    EXPECT_FALSE(PostThreadMessageW(id, WM_USER, 0, 0)); // the queue ended with the thread
}

TEST(GetMessageTest, QuitComesAfterPostedMessagesAndEndsTheLoop)
{
    // Posted first but delivered last: the quit is held back until no posted message remains.
    PostQuitMessage(3);
    PostThreadMessageW(GetCurrentThreadId(), WM_USER, 0, 0);
    MSG message{};
    EXPECT_TRUE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, WM_USER);
    EXPECT_FALSE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 3u);
    // The quit is delivered once; a second one would end the next loop on this thread.
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST(DispatchMessageTest, AnExceptionFromAWindowProcedureIsReportedAndTheLoopGoesOn)
{
    std::vector<UINT> seen;
    // The throw on WM_PAINT comes before anything validates the window, so it is the loop that
    // must keep the paint from coming back. The count of 3 below is the two posted messages and
    // one paint.
    HWND window = Create([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER || message == WM_PAINT)
            throw std::runtime_error("broken handler");
        // Leaves out the system's own messages, so that only the posted one after the failure is
        // compared.
        if (message >= WM_USER)
            seen.push_back(message);
        return std::nullopt;
    });
    PostMessageW(window, WM_USER, 0, 0);
    PostMessageW(window, WM_USER + 1, 0, 0);
    InvalidateRect(window, nullptr, FALSE);
    testing::internal::CaptureStderr();
    // A failed paint is not repeated for ever.
    EXPECT_EQ(win32::PumpUntilIdle(), 3u);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("broken handler"), std::string::npos);
    EXPECT_EQ(seen, std::vector<UINT>{WM_USER + 1});
    DestroyWindow(window);
}

TEST(TranslateMessageTest, KeyPressesMakeCharactersWithTheShiftState)
{
    std::vector<WPARAM> characters;
    HWND window = Create(
        [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_CHAR)
                characters.push_back(wParam);
            return std::nullopt;
        },
        0);
    // Key codes name the key and not the character, so 'A' without shift gives a small a. The
    // shift state follows the posted messages: it is down for 'B' and up again afterwards. The
    // arrow key makes no character.
    PostMessageW(window, WM_KEYDOWN, 'A', 0);
    PostMessageW(window, WM_KEYDOWN, 0x10 /* shift */, 0);
    PostMessageW(window, WM_KEYDOWN, 'B', 0);
    PostMessageW(window, WM_KEYUP, 0x10, 0);
    PostMessageW(window, WM_KEYDOWN, 0x25 /* left */, 0);
    win32::PumpUntilIdle();
    EXPECT_EQ(characters, (std::vector<WPARAM>{L'a', L'B'}));
    DestroyWindow(window);
}

TEST(RegisterWindowMessageTest, GivesOneNumberPerNameWhateverTheCase)
{
    const UINT message = RegisterWindowMessageW(L"AFX_WM_POSTRECALCLAYOUT_EX");
    // Registered messages lie from 0xC000 to 0xFFFF, apart from the WM_USER and WM_APP ranges.
    EXPECT_GE(message, 0xC000u);
    EXPECT_EQ(RegisterWindowMessageW(L"afx_wm_postrecalclayout_ex"), message);
    EXPECT_NE(RegisterWindowMessageW(L"another"), message);
    EXPECT_EQ(RegisterWindowMessageW(L"\u00c4nderung"), RegisterWindowMessageW(L"\u00e4nderung"))
        << "without case beyond ASCII too, whatever the process's locale";
}

} // namespace
