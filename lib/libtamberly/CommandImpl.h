#pragma once

#include <libtamberly/ICommand.h>

#include <stdexcept>
#include <string>

namespace libtamberly {

/// The common part of every command over its interface Base (ICommand or
/// IMacroCommand): the description, the executed flag and the event handler.
/// A failing ExecuteImpl or UnexecuteImpl leaves the flag and tells nobody.
template <class Base>
class CCommandImpl : public Base {
public:
    explicit CCommandImpl(const std::wstring& description) : description_(description) {}
    CCommandImpl(const CCommandImpl&) = delete;
    CCommandImpl& operator=(const CCommandImpl&) = delete;

    void Execute() override
    {
        if (executed_)
            throw std::logic_error("funtion can't be executed");
        ExecuteImpl();
        executed_ = true;
        if (hasHandler_)
            handler_(ICommand::EEventExecuted);
    }

    void Unexecute() override
    {
        if (!executed_)
            throw std::logic_error("funtion can't be unexecuted");
        UnexecuteImpl();
        executed_ = false;
        if (hasHandler_)
            handler_(ICommand::EEventUnexecuted);
    }

    std::wstring GetDescription() const override { return description_; }

    void SetEventHandler(const ICommand::EventHandler& handler) override
    {
        handler_ = handler;
        hasHandler_ = true;
    }

    void ClearEventHandler() override { hasHandler_ = false; }

    bool IsExecuted() const override { return executed_; }

protected:
    virtual void ExecuteImpl() = 0;
    virtual void UnexecuteImpl() = 0;

private:
    const std::wstring description_;
    bool executed_ = false;
    ICommand::EventHandler handler_;
    bool hasHandler_ = false;
};

} // namespace libtamberly
