#pragma once

#include <libribbon/IControlsCollection.h>
#include <libribbon/IRibbonControl.h>
#include <libribbon/IRibbonEventDispatcher.h>

#include <string>

namespace libribbon {

using IRibbonControlsCollection = IControlsCollection<IRibbonEventDispatcher, IRibbonControl>;

/// A window command for the control named id arrived: the first control under
/// the id fires its kind's event. False when anything throws (no such control,
/// a kind without a command event, a handler's failure).
bool FireControlEvent(const IRibbonControlsCollection& controls, const std::wstring& id);

} // namespace libribbon
