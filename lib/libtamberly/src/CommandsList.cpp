#include <libtamberly/CommandsList.h>

#include <libtamberly/ICommand.h>

#include <stdexcept>

namespace libtamberly {
namespace {

[[noreturn]] void ThrowNoSuchIndex()
{
    throw std::logic_error("Can't get undo command with the same index");
}

} // namespace

void CCommandsList::Add(boost::shared_ptr<ICommand> command)
{
    // Executed before anything is recorded: a command that fails leaves the
    // history, its redo tail included, as it was.
    if (!command->IsExecuted())
        command->Execute();
    if (savePointValid_ && savePoint_ > position_)
        savePointValid_ = false;
    // Dropping the redo tail releases its commands; an undone import deletes
    // its copied file then.
    commands_.resize(position_);
    commands_.push_back(command);
    ++position_;
    NotifyListeners(command);
}

void CCommandsList::Undo(std::uint32_t count)
{
    if (count > GetUndoCount())
        throw std::logic_error("Nothing to undo");
    for (std::uint32_t i = 0; i < count; ++i) {
        const boost::shared_ptr<ICommand> command = commands_[position_ - 1];
        command->Unexecute();
        --position_;
        NotifyListeners(command);
    }
}

void CCommandsList::Redo(std::uint32_t count)
{
    if (count > GetRedoCount())
        throw std::logic_error("Nothing to redo");
    for (std::uint32_t i = 0; i < count; ++i) {
        const boost::shared_ptr<ICommand> command = commands_[position_];
        command->Execute();
        ++position_;
        NotifyListeners(command);
    }
}

boost::shared_ptr<ICommand> CCommandsList::GetUndoCommand(std::uint32_t index) const
{
    if (index >= GetUndoCount())
        ThrowNoSuchIndex();
    return commands_[position_ - 1 - index];
}

boost::shared_ptr<ICommand> CCommandsList::GetRedoCommand(std::uint32_t index) const
{
    // Compared with the count, not as position + index, which wraps.
    if (index >= GetRedoCount())
        ThrowNoSuchIndex();
    return commands_[position_ + index];
}

void CCommandsList::Clear()
{
    // The commands die once the history is already empty, so nothing their
    // destructors reach sees it half cleared.
    std::vector<boost::shared_ptr<ICommand>> released;
    released.swap(commands_);
    position_ = 0;
    savePoint_ = 0;
    savePointValid_ = true;
    released.clear();
}

void CCommandsList::SetSavePoint()
{
    savePoint_ = position_;
    savePointValid_ = true;
}

void CCommandsList::NotifyListeners(const boost::shared_ptr<ICommand>& command)
{
    try {
        Dispatch(command);
    } catch (...) {
        // A listener's failure must not leave the history half changed; the
        // rest of the work goes on.
    }
}

} // namespace libtamberly
