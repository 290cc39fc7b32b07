#pragma once

// Points, sizes and rectangles in device units. A rectangle holds its left and
// top edges but not its right and bottom ones, as everywhere in GDI.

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

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL CopyRect(LPRECT destination, const RECT* source);
/// True when the rectangle has no area (also for a null pointer).
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* first, const RECT* second);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
BOOL InflateRect(LPRECT rect, int dx, int dy);
/// The common part; an empty result is set to all zeros and returns FALSE.
BOOL IntersectRect(LPRECT destination, const RECT* first, const RECT* second);
/// The smallest rectangle holding both; empty inputs are ignored.
BOOL UnionRect(LPRECT destination, const RECT* first, const RECT* second);
