#pragma once

#include <SDL.h>

namespace screen {

/// The virtual-key code of a desktop key, 0 for keys the layer has no code for.
int VirtualKeyOf(const SDL_Keysym& key);

} // namespace screen
