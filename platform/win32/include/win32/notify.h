#pragma once

// WM_NOTIFY's header, shared by every control that notifies its parent.

#include <win32/user_types.h>

struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
using LPNMHDR = NMHDR*;
