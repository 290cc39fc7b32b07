#pragma once

#include <libribbon/RibbonControlEvent.h>

#include <win32/gdi.h>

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
    virtual void SetToolTipText(const std::wstring& text) = 0;
    virtual std::wstring GetToolTipText() const = 0;
    /// The tooltip's second line.
    virtual void SetDescription(const std::wstring& text) = 0;
    virtual std::wstring GetDescription() const = 0;
    /// The tooltip's picture: the control keeps its own copy, the caller its bitmap.
    virtual void SetToolTipImage(HBITMAP bitmap) = 0;
    /// The control's copy, null when none.
    virtual HBITMAP GetToolTipImage() const = 0;
    virtual void ResetToolTipImage() = 0;
    /// 0 the tooltip's default layout, 1 the picture on top, others not set.
    virtual void SetToolTipImagePlacement(int placement) = 0;
    virtual int GetToolTipImagePlacement() const = 0;
};

} // namespace libribbon
