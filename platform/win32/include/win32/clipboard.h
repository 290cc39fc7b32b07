#pragma once

// The process's clipboard for text, which the edit controls cut to, copy to
// and paste from. A presenter on a desktop installs a provider to exchange the
// text with the desktop's clipboard instead.

#include <functional>
#include <string>

namespace win32 {

struct ClipboardProvider {
    std::function<std::wstring()> get;
    std::function<void(const std::wstring&)> set;
};

/// Installs a provider (empty functions go back to the process's own store).
void SetClipboardProvider(ClipboardProvider provider);
std::wstring GetClipboardText();
void SetClipboardText(const std::wstring& text);

} // namespace win32
