#pragma once

// The application's main window as the editor core reaches it: the
// application installs it, and the core only sends it messages.

#include <win32/message.h>
#include <win32/user_types.h>

namespace libtamberly {

/// Posted to the main window: the timeline refreshes its duration, scroll range and view.
constexpr UINT WM_TIMELINE_REFRESH = WM_USER + 5;
/// Sent to the timeline window: the video track list gained or lost tracks.
constexpr UINT WM_VIDEO_TRACKS_CHANGED = WM_USER + 6;
/// Sent to the timeline window: the audio track list gained or lost tracks.
constexpr UINT WM_AUDIO_TRACKS_CHANGED = WM_USER + 7;
/// Sent to the main window, which answers with its timeline window's handle
/// (0 when it has none).
constexpr UINT WM_GET_TIMELINE_WINDOW = WM_USER + 8;

/// Installed by the application; null (the default) while it has no main window.
void SetMainWindow(HWND window);
HWND GetMainWindow();

} // namespace libtamberly
