/*
 * Owns the one running SDL presenter, registers it with the win32 layer and forwards event pumping
 * and window-id queries to it. With none running, those queries return false or 0.
 */
#include <screen/presenter.h>

#include "sdl_presenter.h"

#include <win32/metrics.h>

#include <cstdlib>

namespace screen {
namespace {

// Only the thread that started the presenter touches it.
std::unique_ptr<SdlPresenter>& Running()
{
    // The holder is never deleted, so process exit destroys no presenter; only StopPresenter does.
    static auto* presenter = new std::unique_ptr<SdlPresenter>;
    return *presenter;
}

struct ScreenSize {
    int width = 0;
    int height = 0;
} sizeBefore;

bool Set(const char* environment)
{
    // A variable set to an empty string counts as not set.
    const char* value = std::getenv(environment);
    return value && *value;
}

bool Start(const char* driver)
{
    if (Running())
        return true;
    // Read before Create, which may replace the layer's screen size with the desktop's.
    sizeBefore = ScreenSize{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    Running() = SdlPresenter::Create(driver);
    if (!Running())
        return false;
    win32::SetPresenter(Running().get());
    return true;
}

} // namespace

bool StartPresenter()
{
    if (Set("WIN32_HEADLESS") || !(Set("DISPLAY") || Set("WAYLAND_DISPLAY")))
        return false;
    return Start(nullptr);
}

bool StartOffscreenPresenter()
{
    return Start("offscreen");
}

void StopPresenter()
{
    if (!Running())
        return;
    // The layer drops its pointer before the object goes.
    win32::SetPresenter(nullptr);
    Running().reset();
    win32::SetScreenSize(sizeBefore.width, sizeBefore.height);
}

bool IsPresenterRunning()
{
    return Running() != nullptr;
}

bool PumpDesktopEvents()
{
    return Running() && Running()->HandleArrived();
}

unsigned DesktopWindowId(HWND window)
{
    if (!Running())
        return 0;
    // Gives a window created since the last round its desktop window before the lookup.
    Running()->Update();
    return Running()->DesktopWindowId(window);
}

} // namespace screen
