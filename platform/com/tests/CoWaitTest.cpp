/*
 * Tests the index and error codes of CoWaitForMultipleHandles, and that a waiting thread still
 * answers messages sent to its windows.
 */
#include <com/wait.h>

#include <win32/event.h>
#include <win32/handle.h>
#include <win32/message.h>
#include <win32/window.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Two auto-reset events, initially unsignalled, closed when the test ends. A wait that one of them
// satisfies also resets it.
struct Events {
    Events()
    {
        for (HANDLE& handle : handles)
            handle = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    }
    ~Events()
    {
        for (HANDLE handle : handles)
            CloseHandle(handle);
    }
    HANDLE handles[2];
};

TEST(CoWaitForMultipleHandlesTest, GivesTheLowestSignalledIndexOrCallPending)
{
    Events events;
    DWORD index = 99;
    EXPECT_EQ(CoWaitForMultipleHandles(0, 0, 2, events.handles, &index), RPC_S_CALLPENDING);
    // The higher index is signalled first, so getting 0 below shows that position in the array
    // decides, not the order of signalling.
    SetEvent(events.handles[1]);
    SetEvent(events.handles[0]);
    EXPECT_EQ(CoWaitForMultipleHandles(0, INFINITE, 2, events.handles, &index), S_OK);
    EXPECT_EQ(index, 0u);
    // The first wait reset only event 0; event 1 is still signalled and is found without waiting.
    EXPECT_EQ(CoWaitForMultipleHandles(0, 0, 2, events.handles, &index), S_OK);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(CoWaitForMultipleHandles(0, 0, 0, events.handles, &index), E_INVALIDARG);
    EXPECT_EQ(CoWaitForMultipleHandles(0, 0, 2, events.handles, nullptr), E_INVALIDARG);
    // Not a handle created here; the wait's Win32 error must come back as an HRESULT.
    HANDLE bogus = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(0x7FFFFFF0));
    EXPECT_EQ(CoWaitForMultipleHandles(0, 0, 1, &bogus, &index), HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE));
}

LRESULT CALLBACK Answering(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The value the sending thread expects to receive as its answer.
    if (message == WM_USER)
        return 5;
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(CoWaitForMultipleHandlesTest, ServesTheCallersWindowsWhileItWaits)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Answering;
    windowClass.lpszClassName = L"CoWaitTestWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, L"CoWaitTestWindow", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    Events events;
    LRESULT answer = 0;
    // The other thread's send returns only when the waiting thread handles it.
    std::thread caller([&] {
        answer = SendMessageW(window, WM_USER, 0, 0);
        // Set only after the send has returned. If the wait did not serve messages, both threads
        // would block for good.
        SetEvent(events.handles[1]);
    });
    DWORD index = 0;
    EXPECT_EQ(CoWaitForMultipleHandles(0, INFINITE, 2, events.handles, &index), S_OK);
    // Joined before answer is read, since the other thread writes it.
    caller.join();
    // Event 0 is never signalled here, so only index 1 can end the wait.
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(answer, 5);
    DestroyWindow(window);
}

} // namespace
