#include <libtamberly/MainWindow.h>

namespace libtamberly {
namespace {

// Application thread only, as every caller is.
HWND mainWindow = nullptr;

} // namespace

void SetMainWindow(HWND window)
{
    mainWindow = window;
}

HWND GetMainWindow()
{
    return mainWindow;
}

} // namespace libtamberly
