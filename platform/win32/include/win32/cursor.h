#pragma once

// Mouse cursors and icons. The system's cursors and the program's own
// (RT_CURSOR resources; icons RT_ICON or RT_GROUP_ICON) are handles that stay
// the same for the life of the process. A cursor resource is a PNG picture
// with alpha whose text entry "hotspot" holds the hot spot as "x y" (without
// one, the top left pixel). The cursor
// shown is one for the process. Before a mouse message reaches a window that
// does not hold the capture, the window gets WM_SETCURSOR (the window under
// the pointer, HTCLIENT, the mouse message); DefWindowProc asks the parent
// first and otherwise shows the class's cursor.

#include <win32/resource.h>
#include <win32/user_types.h>

#include <cstdint>
#include <vector>

constexpr WORD HTERROR = static_cast<WORD>(-2);
constexpr WORD HTNOWHERE = 0;
constexpr WORD HTCLIENT = 1;
constexpr WORD HTHSCROLL = 6;
constexpr WORD HTVSCROLL = 7;

inline const LPCWSTR IDC_ARROW = MAKEINTRESOURCEW(32512);
inline const LPCWSTR IDC_IBEAM = MAKEINTRESOURCEW(32513);
inline const LPCWSTR IDC_WAIT = MAKEINTRESOURCEW(32514);
inline const LPCWSTR IDC_CROSS = MAKEINTRESOURCEW(32515);
inline const LPCWSTR IDC_SIZENWSE = MAKEINTRESOURCEW(32642);
inline const LPCWSTR IDC_SIZENESW = MAKEINTRESOURCEW(32643);
inline const LPCWSTR IDC_SIZEWE = MAKEINTRESOURCEW(32644);
inline const LPCWSTR IDC_SIZENS = MAKEINTRESOURCEW(32645);
inline const LPCWSTR IDC_SIZEALL = MAKEINTRESOURCEW(32646);
inline const LPCWSTR IDC_NO = MAKEINTRESOURCEW(32648);
inline const LPCWSTR IDC_HAND = MAKEINTRESOURCEW(32649);

inline const LPCWSTR IDI_APPLICATION = MAKEINTRESOURCEW(32512);

inline const LPCWSTR RT_GROUP_CURSOR = MAKEINTRESOURCEW(12);

/// A null instance with an IDC_ name gives a system cursor; otherwise the
/// module's cursor resource, or null (ERROR_RESOURCE_NAME_NOT_FOUND, also for
/// a resource that is no picture).
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
/// Returns the previous cursor; null hides it.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
inline BOOL DestroyCursor(HCURSOR)
{
    return TRUE;
}

inline HCURSOR LoadCursor(HINSTANCE instance, LPCWSTR name)
{
    return LoadCursorW(instance, name);
}

namespace win32 {
/// The number of the IDC_ name a cursor handle stands for (32512 for
/// IDC_ARROW), 0 for null and for the program's own cursors.
ULONG_PTR SystemCursorName(HCURSOR cursor);

/// The picture of one of the program's cursors, for a desktop to show.
struct CursorPicture {
    int width = 0;
    int height = 0;
    int hotSpotX = 0;
    int hotSpotY = 0;
    /// Straight-alpha pixels 0xAARRGGBB, top row first.
    std::vector<std::uint32_t> pixels;
};
/// False for the system's cursors, null and handles that are no cursor.
bool GetCursorPicture(HCURSOR cursor, CursorPicture* picture);
} // namespace win32
