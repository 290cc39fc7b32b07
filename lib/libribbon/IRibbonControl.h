#pragma once

#include <libribbon/RibbonControlEvent.h>

#include <boost/function.hpp>

#include <string>

namespace libribbon {

class IRibbonControl;
class IRibbonTabPanel;

using RibbonControlHandler = boost::function<void(IRibbonControl&, RibbonControlEvent)>;

/// Every control on the ribbon: watched through subscriptions, named by a
/// string id, enabled or not, and placed into one panel.
class IRibbonControl {
public:
    virtual ~IRibbonControl() = default;
    /// filter 0 takes every event, otherwise only that event number.
    virtual unsigned Subscribe(const RibbonControlHandler& handler, unsigned filter) = 0;
    virtual void Unsubscribe(unsigned cookie) = 0;
    virtual const std::wstring& GetId() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Enable(bool enable) = 0;
    virtual bool AttachToPanel(IRibbonTabPanel* panel) = 0;
    virtual bool DetachFromPanel(IRibbonTabPanel* panel) = 0;
};

} // namespace libribbon
