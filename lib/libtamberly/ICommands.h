#pragma once

#include <libtamberly/IEventDispatcher.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace libtamberly {

class ICommand;

/// The undo/redo history. Listeners receive each command that was just added,
/// undone or redone, one notification per command.
class ICommands : public IEventDispatcher<boost::shared_ptr<ICommand>> {
public:
    /// Executes the command unless it already is, then records it as the most
    /// recent done command, dropping the undone ones. A command that fails to
    /// execute is not recorded and the history stays as it was.
    virtual void Add(boost::shared_ptr<ICommand> command) = 0;
    /// Reverts `count` commands, most recent first. Throws std::logic_error
    /// "Nothing to undo" before anything changes when fewer are done. A command
    /// that fails to revert stays done and ends the undo.
    virtual void Undo(std::uint32_t count) = 0;
    /// Re-performs `count` undone commands, oldest first; "Nothing to redo".
    virtual void Redo(std::uint32_t count) = 0;
    virtual std::uint32_t GetUndoCount() const = 0;
    /// Index 0 is the command the next Undo reverts; throws std::logic_error
    /// "Can't get undo command with the same index" beyond the done commands.
    virtual boost::shared_ptr<ICommand> GetUndoCommand(std::uint32_t index) const = 0;
    virtual std::uint32_t GetRedoCount() const = 0;
    /// Index 0 is the command the next Redo re-performs; the same error beyond
    /// the undone commands.
    virtual boost::shared_ptr<ICommand> GetRedoCommand(std::uint32_t index) const = 0;
    /// Forgets every command and tells nobody.
    virtual void Clear() = 0;
};

} // namespace libtamberly
