#pragma once

#include <win32/cursor.h>

namespace libtamberly {

/// The program's cursor resource of that id, or the system cursor `fallback`
/// where the program has none. Cursor handles live as long as the process,
/// so callers load each once and keep it.
HCURSOR LoadProgramCursor(UINT resourceId, LPCWSTR fallback);

} // namespace libtamberly
