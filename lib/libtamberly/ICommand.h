#pragma once

#include <functional>
#include <string>

namespace libtamberly {

/// An undoable change with its translated description. Users hand a command
/// to the history (CCommandsList) and then only undo and redo through it.
class ICommand {
public:
    enum EEvent {
        /// After a successful Execute.
        EEventExecuted = 0,
        /// After a successful Unexecute.
        EEventUnexecuted = 1,
    };
    using EventHandler = std::function<void(EEvent)>;

    virtual ~ICommand() = default;
    /// Throws std::logic_error "funtion can't be executed" when already executed.
    virtual void Execute() = 0;
    /// Throws std::logic_error "funtion can't be unexecuted" when not executed.
    virtual void Unexecute() = 0;
    virtual std::wstring GetDescription() const = 0;
    /// Told of every successful execution and reversal from now on.
    virtual void SetEventHandler(const EventHandler& handler) = 0;
    virtual void ClearEventHandler() = 0;
    virtual bool IsExecuted() const = 0;
};

} // namespace libtamberly
