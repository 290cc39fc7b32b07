/*
 * Translates cursor handles into SDL cursors in two independent ways: a system cursor is matched
 * by name to a desktop shape, and a cursor with its own picture is copied into a new surface.
 */
#include "cursor_shapes.h"

#include <win32/cursor.h>

#include <cstring>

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
    // The IDC_ names are small integers stored in pointers, so they are compared as numbers and
    // never read as strings.
    const ULONG_PTR name = win32::SystemCursorName(cursor);
    for (const Shape& known : kShapes)
        if (reinterpret_cast<ULONG_PTR>(known.name) == name)
            return known.shape;
    return SDL_SYSTEM_CURSOR_ARROW;
}

// The hot spot is written on success alone; when null is returned both outputs keep their old
// values.
SDL_Surface* CursorSurfaceFor(HCURSOR cursor, int* hotSpotX, int* hotSpotY)
{
    win32::CursorPicture picture;
    if (!win32::GetCursorPicture(cursor, &picture) || picture.width <= 0 || picture.height <= 0)
        return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_LockSurface(surface);
    // Copies row by row because the surface's pitch may be larger than the picture's width times
    // 4.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    &picture.pixels[static_cast<size_t>(y) * picture.width], static_cast<size_t>(picture.width) * 4);
    SDL_UnlockSurface(surface);
    *hotSpotX = picture.hotSpotX;
    *hotSpotY = picture.hotSpotY;
    return surface;
}

} // namespace screen
