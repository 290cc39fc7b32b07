/*
 * Replaces the text of a window and all its descendants, using the current text as the translation
 * key.
 */
#include <tamberly_ui/DlgTranslator.h>

#include <win32/window.h>

#include <vector>

namespace kestrelwick_commons {

namespace {

std::wstring WindowText(HWND window)
{
    // The extra element holds the terminating null, so an empty caption still gives a valid
    // buffer.
    std::vector<wchar_t> text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return text.data();
}

} // namespace

void IDlgTranslator::TranslateWindow(HWND window)
{
    const std::wstring key = WindowText(window);
    if (!key.empty() && HasTranslation(key))
        SetWindowTextW(window, Translate(key).c_str());
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        TranslateWindow(child);
}

} // namespace kestrelwick_commons
