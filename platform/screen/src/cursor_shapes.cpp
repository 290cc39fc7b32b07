#include "cursor_shapes.h"

#include <win32/cursor.h>

namespace screen {

SDL_SystemCursor CursorShapeFor(HCURSOR cursor)
{
    struct Shape {
        LPCWSTR name;
        SDL_SystemCursor shape;
    };
    static const Shape kShapes[] = {
        {IDC_IBEAM, SDL_SYSTEM_CURSOR_IBEAM},
        {IDC_WAIT, SDL_SYSTEM_CURSOR_WAIT},
        {IDC_CROSS, SDL_SYSTEM_CURSOR_CROSSHAIR},
        {IDC_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENWSE},
        {IDC_SIZENESW, SDL_SYSTEM_CURSOR_SIZENESW},
        {IDC_SIZEWE, SDL_SYSTEM_CURSOR_SIZEWE},
        {IDC_SIZENS, SDL_SYSTEM_CURSOR_SIZENS},
        {IDC_SIZEALL, SDL_SYSTEM_CURSOR_SIZEALL},
        {IDC_NO, SDL_SYSTEM_CURSOR_NO},
        {IDC_HAND, SDL_SYSTEM_CURSOR_HAND},
    };
    const ULONG_PTR name = win32::SystemCursorName(cursor);
    for (const Shape& known : kShapes)
        if (reinterpret_cast<ULONG_PTR>(known.name) == name)
            return known.shape;
    return SDL_SYSTEM_CURSOR_ARROW;
}

} // namespace screen
