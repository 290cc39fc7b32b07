/*
 * Opens web links for callers of the Win32 shell call on a Linux desktop. ShellExecuteW filters
 * the request down to an http or https URL, converts it to UTF-8 and hands it to the installed
 * opener, or to xdg-open when none is set. The opener is process-wide state guarded by one mutex,
 * so it can be swapped from any thread.
 */
#include <shell/shell_execute.h>

#include <win32/text.h>

#include <cwctype>
#include <mutex>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// Starts xdg-open with the URL as its one argument (no shell reads it) and
// reaps it in the background, so that no child is left behind.
bool OpenWithDesktop(const std::string& url)
{
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    // A nonzero return means nothing was spawned. Success means only that xdg-open started, since
    // its exit status is discarded.
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0)
        return false;
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

std::mutex& OpenerLock()
{
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static auto* lock = new std::mutex;
    return *lock;
}

shell::UrlOpener& Opener()
{
    static auto* opener = new shell::UrlOpener;
    return *opener;
}

bool StartsWithNoCase(const std::wstring& text, const wchar_t* prefix)
{
    // Only the text is folded, so the prefix must be lower case.
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::towlower(static_cast<wint_t>(text[i])) != static_cast<wint_t>(prefix[i]))
            return false;
    return true;
}

HINSTANCE Result(int code)
{
    return reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(code));
}

} // namespace

bool shell::IsWebUrl(const std::wstring& url)
{
    size_t host = 0;
    if (StartsWithNoCase(url, L"https://"))
        host = 8;
    else if (StartsWithNoCase(url, L"http://"))
        host = 7;
    else
        return false;
    if (url.size() <= host || url[host] == L'/')
        return false;
    for (wchar_t c : url)
        if (c <= L' ' || c == 0x7F)
            return false;
    return true;
}

shell::UrlOpener shell::SetUrlOpener(UrlOpener opener)
{
    std::lock_guard<std::mutex> guard(OpenerLock());
    // The caller gets the previous opener back; installing an empty one restores xdg-open.
    std::swap(opener, Opener());
    return opener;
}

HINSTANCE ShellExecuteW(HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR, LPCWSTR, int)
{
    if (!file || !*file)
        return Result(SE_ERR_FNF);
    if (operation && std::wstring(operation) != L"open")
        return Result(SE_ERR_NOASSOC);
    const std::wstring url(file);
    if (!shell::IsWebUrl(url))
        return Result(SE_ERR_NOASSOC);
    shell::UrlOpener opener;
    {
        // Copied under the lock but called after it is released, so an opener may itself call
        // SetUrlOpener without deadlock.
        std::lock_guard<std::mutex> guard(OpenerLock());
        opener = Opener();
    }
    const std::string utf8 = win32::WideToUtf8(url);
    const bool opened = opener ? opener(utf8) : OpenWithDesktop(utf8);
    // ShellExecute reports success as a value above 32, hence 42.
    return Result(opened ? 42 : SE_ERR_ACCESSDENIED);
}
