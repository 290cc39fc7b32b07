/*
 * Runs a list of commands as one: children execute in the order added and are undone in reverse,
 * and a failure reverses the steps already taken before it is passed on.
 */
#include <libtamberly/MacroCommand.h>

#include <boost/pointer_cast.hpp>

namespace libtamberly {

void CMacroCommand::Add(boost::shared_ptr<ICommand> command)
{
    children_.push_back(std::move(command));
}

void CMacroCommand::OnNarrationSaved()
{
    for (const auto& child : children_)
        if (auto holder = boost::dynamic_pointer_cast<IImportedCopyHolder>(child))
            holder->OnNarrationSaved();
}

void CMacroCommand::ExecuteImpl()
{
    std::size_t done = 0;
    try {
        for (; done < children_.size(); ++done)
            children_[done]->Execute();
    } catch (...) {
        // Reverting what already ran keeps the model whole; a second failure
        // while reverting would only hide the first.
        while (done > 0) {
            // The child that failed is not reverted itself, only those before it.
            try {
                children_[--done]->Unexecute();
            } catch (...) {
            }
        }
        throw;
    }
}

void CMacroCommand::UnexecuteImpl()
{
    std::size_t left = children_.size();
    try {
        for (; left > 0; --left)
            children_[left - 1]->Unexecute();
    } catch (...) {
        // If the second of three children fails to undo, left is 2 and only the third is executed
        // again.
        for (; left < children_.size(); ++left) {
            try {
                children_[left]->Execute();
            } catch (...) {
            }
        }
        throw;
    }
}

} // namespace libtamberly
