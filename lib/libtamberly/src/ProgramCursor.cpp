/*
 * Loads a cursor from the program's resources and, when that fails, the system cursor named by
 * fallback.
 */
#include <libtamberly/ProgramCursor.h>

#include <mfc/gdi_object.h>

namespace libtamberly {

HCURSOR LoadProgramCursor(UINT resourceId, LPCWSTR fallback)
{
    if (HCURSOR cursor = LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(resourceId)))
        return cursor;
    return LoadCursorW(nullptr, fallback);
}

} // namespace libtamberly
