#pragma once

// The point, size and rectangle records shared by windows and drawing.

#include <win32/types.h>

struct POINT {
    LONG x;
    LONG y;
};
using LPPOINT = POINT*;

struct SIZE {
    LONG cx;
    LONG cy;
};
using LPSIZE = SIZE*;

/// Right and bottom lie outside the rectangle, as everywhere in GDI.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;
