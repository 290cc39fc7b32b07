#pragma once

#include <win32/user_types.h>

#include <SDL.h>

namespace screen {

/// The desktop's cursor for a cursor of the layer. The program's own cursors
/// have no pictures here: the desktop shows its arrow for them.
SDL_SystemCursor CursorShapeFor(HCURSOR cursor);

} // namespace screen
