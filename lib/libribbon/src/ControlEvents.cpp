#include <libribbon/ControlEvents.h>

namespace libribbon {

bool FireControlEvent(const IRibbonControlsCollection& controls, const std::wstring& id)
{
    try {
        controls.GetDispatcher(id)->FireCommand();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace libribbon
