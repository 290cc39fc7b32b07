/*
 * Hands out one dispatcher for the whole process, built on first use.
 */
#include <libtamberly/ControlsStateDispatcher.h>

namespace libtamberly {

CControlsStateDispatcher& CControlsStateDispatcher::Instance()
{
    static CControlsStateDispatcher dispatcher;
    return dispatcher;
}

} // namespace libtamberly
