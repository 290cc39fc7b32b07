/*
 * Reads and writes clipboard text through the provider's callbacks, falling back, separately for
 * reading and writing, to a string held in the process; one mutex guards both.
 */
#include <win32/clipboard.h>

#include <mutex>

namespace win32 {
namespace {

struct Clipboard {
    std::mutex mutex;
    ClipboardProvider provider;
    std::wstring text;
};

Clipboard& TheClipboard()
{
    static Clipboard* clipboard = new Clipboard; // never destroyed: used until the end
    return *clipboard;
}

} // namespace

void SetClipboardProvider(ClipboardProvider provider)
{
    Clipboard& clipboard = TheClipboard();
    std::lock_guard<std::mutex> lock(clipboard.mutex);
    clipboard.provider = std::move(provider);
}

std::wstring GetClipboardText()
{
    Clipboard& clipboard = TheClipboard();
    std::unique_lock<std::mutex> lock(clipboard.mutex);
    // The callback is copied and the lock released before the call, so a provider that uses these
    // functions cannot deadlock on the mutex.
    if (auto get = clipboard.provider.get) {
        lock.unlock();
        return get();
    }
    return clipboard.text;
}

void SetClipboardText(const std::wstring& text)
{
    Clipboard& clipboard = TheClipboard();
    std::unique_lock<std::mutex> lock(clipboard.mutex);
    if (auto set = clipboard.provider.set) {
        lock.unlock();
        set(text);
        return;
    }
    clipboard.text = text;
}

} // namespace win32
