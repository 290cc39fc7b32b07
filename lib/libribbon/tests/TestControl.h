#pragma once

// A control of the test's own kind: fires a fixed event, or throws as the
// kinds without a command event do.

#include <libribbon/EventHandlerImpl.h>
#include <libribbon/IRibbonEventDispatcher.h>

#include <stdexcept>

namespace libribbon::testing {

class ITestControl : public IRibbonControl, public IRibbonEventDispatcher {};

/// The tooltip side of a control that has none.
template <class I>
class CWithoutTooltip : public I {
public:
    void SetToolTipText(const std::wstring&) override {}
    std::wstring GetToolTipText() const override { return {}; }
    void SetDescription(const std::wstring&) override {}
    std::wstring GetDescription() const override { return {}; }
    void SetToolTipImage(HBITMAP) override {}
    HBITMAP GetToolTipImage() const override { return nullptr; }
    void ResetToolTipImage() override {}
    void SetToolTipImagePlacement(int) override {}
    int GetToolTipImagePlacement() const override { return 0; }
};

class CTestControl : public CEventHandlerImpl<CWithoutTooltip<ITestControl>> {
public:
    /// commandEvent 0 throws "not implemented" on a command.
    CTestControl(std::wstring id, RibbonControlEvent commandEvent) : id_(std::move(id)), commandEvent_(commandEvent) {}

    const std::wstring& GetId() const override { return id_; }
    bool IsEnabled() const override { return enabled_; }
    void Enable(bool enable) override { enabled_ = enable; }
    bool AttachToPanel(IRibbonTabPanel*) override { return false; }
    bool DetachFromPanel(IRibbonTabPanel*) override { return false; }
    void FireCommand() override
    {
        if (commandEvent_ == RibbonControlEventAll)
            throw std::logic_error("not implemented");
        Fire(commandEvent_);
    }

private:
    std::wstring id_;
    RibbonControlEvent commandEvent_;
    bool enabled_ = true;
};

} // namespace libribbon::testing
