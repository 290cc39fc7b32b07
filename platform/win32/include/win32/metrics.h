#pragma once

// The screen and the fixed sizes of the system's elements: one monitor of a
// configurable size (default 1920 x 1080). Windows (maximising) and GDI (the
// screen DC) both read it.

#include <win32/types.h>

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
constexpr int SM_XVIRTUALSCREEN = 76;
constexpr int SM_YVIRTUALSCREEN = 77;
constexpr int SM_CXVIRTUALSCREEN = 78;
constexpr int SM_CYVIRTUALSCREEN = 79;
constexpr int SM_CMONITORS = 80;

/// Screen values come from the settable screen size; 0 for a metric that is not known.
int GetSystemMetrics(int index);

namespace win32 {
/// The size GetSystemMetrics reports for the screen, for the whole process.
void SetScreenSize(int width, int height);
} // namespace win32
