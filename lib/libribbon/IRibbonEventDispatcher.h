#pragma once

#include <libribbon/RibbonControlEvent.h>

namespace libribbon {

/// The event side of every control.
class IRibbonEventDispatcher {
public:
    virtual ~IRibbonEventDispatcher() = default;
    virtual void Fire(RibbonControlEvent event) = 0;
    /// The control's command arrived: the kind decides which event it fires.
    virtual void FireCommand() = 0;
};

} // namespace libribbon
