#include <win32/message.h>

#include "case_fold.h"
#include "presenter_hooks.h"
#include "window_state.h"

#include <win32/error.h>
#include <win32/input.h>
#include <win32/text.h>
#include <win32/thread.h>
#include <win32/time.h>
#include <win32/window.h>

#include <cstdio>
#include <cwctype>
#include <exception>

namespace win32::detail {
namespace {

const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1));

bool InRange(UINT message, UINT filterMin, UINT filterMax)
{
    return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

bool MatchesWindow(HWND hwnd, HWND filter)
{
    if (!filter)
        return true;
    if (filter == kThreadMessagesOnly)
        return hwnd == nullptr;
    return hwnd && IsSelfOrDescendant(filter, hwnd);
}

MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    POINT cursor{};
    GetCursorPosLocked(&cursor);
    return MSG{hwnd, message, wParam, lParam, static_cast<DWORD>(Now() / 10000), cursor};
}

// Needs the lock; releases it while handling sent messages. Finds the next
// message as GetMessage orders them.
bool Retrieve(std::unique_lock<std::mutex>& lock, ThreadData& self, MSG* out, HWND filter, UINT filterMin,
              UINT filterMax, bool remove)
{
    while (!self.sent.empty()) {
        auto sent = self.sent.front();
        self.sent.pop_front();
        lock.unlock();
        HandleSent(sent);
        lock.lock();
    }
    for (auto it = self.posted.begin(); it != self.posted.end(); ++it) {
        if (!MatchesWindow(it->hwnd, filter) || !InRange(it->message, filterMin, filterMax))
            continue;
        *out = *it;
        if (remove) {
            self.posted.erase(it);
            UpdateInputState(self, *out);
        }
        return true;
    }
    if (self.quit) {
        *out = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(self.quitCode), 0);
        if (remove)
            self.quit = false;
        return true;
    }
    if (filter != kThreadMessagesOnly && InRange(WM_PAINT, filterMin, filterMax)) {
        if (HWND window = WindowToPaint(self, filter)) {
            *out = MakeMessage(window, WM_PAINT, 0, 0);
            return true;
        }
    }
    if (!InRange(WM_TIMER, filterMin, filterMax))
        return false;
    const ULONGLONG now = Now();
    Timer* next = nullptr;
    for (auto& timer : self.timers)
        if (timer.due <= now && MatchesWindow(timer.hwnd, filter) && (!next || timer.due < next->due))
            next = &timer;
    if (!next)
        return false;
    *out = MakeMessage(next->hwnd, WM_TIMER, next->id, reinterpret_cast<LPARAM>(next->procedure));
    // The next expiry keeps the phase; the expiries missed meanwhile merge into this one.
    if (remove)
        next->due += next->interval * ((now - next->due) / next->interval + 1);
    return true;
}

} // namespace

bool HasMessage(const ThreadData& thread)
{
    if (!thread.sent.empty() || !thread.posted.empty() || thread.quit || WindowToPaint(thread, nullptr))
        return true;
    return NextTimerDue(thread) <= Now();
}

ULONGLONG NextTimerDue(const ThreadData& thread)
{
    ULONGLONG next = kNever;
    for (const auto& timer : thread.timers)
        next = std::min(next, timer.due);
    return next;
}

LRESULT CallWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC procedure = nullptr;
    {
        std::lock_guard<std::mutex> lock(KernelLock());
        if (Window* window = LookUpWindow(hwnd))
            procedure = window->procedure;
    }
    return procedure ? procedure(hwnd, message, wParam, lParam) : 0;
}

void HandleSent(const std::shared_ptr<SentMessage>& sent)
{
    LRESULT result = 0;
    try {
        result = CallWindow(sent->hwnd, sent->message, sent->wParam, sent->lParam);
    } catch (...) {
        ReportException("window procedure");
    }
    std::lock_guard<std::mutex> lock(KernelLock());
    sent->result = result;
    sent->done = true;
    WakeAll();
}

void ReportException(const char* where)
{
    try {
        throw;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "win32: exception in %s: %s\n", where, error.what());
    } catch (...) {
        std::fprintf(stderr, "win32: unknown exception in %s\n", where);
    }
}

bool RetrieveMessage(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove, bool wait)
{
    ThreadData& self = CurrentThread();
    std::unique_lock<std::mutex> lock(KernelLock());
    for (;;) {
        if (Retrieve(lock, self, out, filter, filterMin, filterMax, remove))
            return true;
        if (!wait)
            return false;
        if (!WaitThroughPresenter(lock, self, NextTimerDue(self)))
            WaitUntil(lock, NextTimerDue(self));
    }
}

} // namespace win32::detail

using namespace win32::detail;

namespace {

bool PostTo(ThreadData& thread, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    thread.posted.push_back(MakeMessage(hwnd, message, wParam, lParam));
    WakeAll();
    return true;
}

bool ValidFilter(HWND filter)
{
    if (!filter || filter == kThreadMessagesOnly)
        return true;
    std::lock_guard<std::mutex> lock(KernelLock());
    return LookUpWindow(filter) != nullptr;
}

} // namespace

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!window)
        return PostThreadMessageW(GetCurrentThreadId(), message, wParam, lParam);
    std::lock_guard<std::mutex> lock(KernelLock());
    ThreadData* owner = FindThread(WindowThread(window));
    if (!owner) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return PostTo(*owner, window, message, wParam, lParam);
}

BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::lock_guard<std::mutex> lock(KernelLock());
    ThreadData* thread = FindThread(threadId);
    if (!thread) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return PostTo(*thread, nullptr, message, wParam, lParam);
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ThreadData& self = CurrentThread();
    std::unique_lock<std::mutex> lock(KernelLock());
    const DWORD ownerId = WindowThread(window);
    if (!ownerId) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (ownerId == self.id) {
        lock.unlock();
        return CallWindow(window, message, wParam, lParam);
    }
    ThreadData* owner = FindThread(ownerId);
    if (!owner)
        return 0;
    auto sent = std::make_shared<SentMessage>();
    *sent = SentMessage{window, message, wParam, lParam};
    owner->sent.push_back(sent);
    WakeAll();
    while (!sent->done) {
        // Serve whoever sends to us meanwhile, or two threads sending to each other would wait forever.
        if (!self.sent.empty()) {
            auto incoming = self.sent.front();
            self.sent.pop_front();
            lock.unlock();
            HandleSent(incoming);
            lock.lock();
            continue;
        }
        WaitUntil(lock, kNever);
    }
    return sent->result;
}

BOOL GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax)
{
    if (!ValidFilter(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    RetrieveMessage(message, window, filterMin, filterMax, true, true);
    return message->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    if (!ValidFilter(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return RetrieveMessage(message, window, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0, false) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* message)
{
    if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
        return FALSE;
    const int key = static_cast<int>(message->wParam & 0xFF);
    const bool fromDesktop = (message->lParam & win32::kDesktopKeyFlag) != 0;
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
    wchar_t character = 0;
    if (fromDesktop && !control && message->message == WM_KEYDOWN && key != VK_RETURN && key != VK_BACK &&
        key != VK_TAB && key != VK_ESCAPE)
        return FALSE; // the desktop's text input brings the printable characters
    if (key >= 'A' && key <= 'Z')
        character = control ? static_cast<wchar_t>(key - 'A' + 1)
                            : static_cast<wchar_t>(shift != capsLock ? key : std::towlower(static_cast<wint_t>(key)));
    else if (key >= '0' && key <= '9' && !shift)
        character = static_cast<wchar_t>(key);
    else if (key == VK_SPACE || key == VK_RETURN || key == VK_BACK || key == VK_TAB || key == VK_ESCAPE)
        character = static_cast<wchar_t>(key);
    if (!character)
        return FALSE;
    const UINT charMessage = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    PostMessageW(message->hwnd, charMessage, static_cast<WPARAM>(character), message->lParam);
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* message)
{
    if (!message)
        return 0;
    if (message->message == WM_TIMER && message->lParam) {
        const auto procedure = reinterpret_cast<TIMERPROC>(message->lParam);
        ThreadData& self = CurrentThread();
        bool exists = false;
        {
            // A timer killed after its message was taken no longer calls back.
            std::lock_guard<std::mutex> lock(KernelLock());
            for (const auto& timer : self.timers)
                exists = exists ||
                         (timer.hwnd == message->hwnd && timer.id == message->wParam && timer.procedure == procedure);
        }
        if (!exists)
            return 0;
        try {
            procedure(message->hwnd, WM_TIMER, message->wParam, GetTickCount());
        } catch (...) {
            ReportException("timer procedure");
        }
        return 0;
    }
    if (!message->hwnd)
        return 0;
    {
        std::lock_guard<std::mutex> lock(KernelLock());
        const DWORD owner = WindowThread(message->hwnd);
        if (!owner) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
    }
    try {
        if (PreDispatchMouse(*message))
            return 0;
        return CallWindow(message->hwnd, message->message, message->wParam, message->lParam);
    } catch (...) {
        ReportException("window procedure");
        // A paint handler that failed before validating would get WM_PAINT
        // again at once, forever; the loop is to go on instead.
        if (message->message == WM_PAINT)
            ValidateRect(message->hwnd, nullptr);
        return 0;
    }
}

void PostQuitMessage(int exitCode)
{
    ThreadData& self = CurrentThread();
    std::lock_guard<std::mutex> lock(KernelLock());
    self.quit = true;
    self.quitCode = exitCode;
    WakeAll();
}

UINT RegisterWindowMessageW(LPCWSTR name)
{
    static std::mutex lock;
    static std::map<std::wstring, UINT>* messages = new std::map<std::wstring, UINT>;
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::wstring key = win32::FoldCase(name);
    std::lock_guard<std::mutex> guard(lock);
    auto found = messages->find(key);
    if (found != messages->end())
        return found->second;
    const UINT message = 0xC000 + static_cast<UINT>(messages->size());
    messages->emplace(key, message);
    return message;
}
