#pragma once

#include <win32/user_types.h>

#include <SDL.h>

namespace screen {

/// The desktop's cursor for one of the layer's system cursors; the arrow for
/// any other.
SDL_SystemCursor CursorShapeFor(HCURSOR cursor);
/// A copy of the picture of one of the program's cursors (ARGB8888), to be
/// freed by the caller; null for a cursor without a picture.
SDL_Surface* CursorSurfaceFor(HCURSOR cursor, int* hotSpotX, int* hotSpotY);

} // namespace screen
