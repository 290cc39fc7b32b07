#pragma once

#include <libtamberly/EventDispatcherImpl.h>
#include <libtamberly/ICommands.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <vector>

namespace libtamberly {

/// The history: commands oldest first and the position, the number of done
/// commands. Exceptions of its listeners are swallowed, so a change of the
/// history always completes. It also remembers the position at which the
/// presentation was last saved. Application thread only.
class CCommandsList : public CEventDispatcherImpl<ICommands, boost::shared_ptr<ICommand>> {
public:
    CCommandsList() = default;
    CCommandsList(const CCommandsList&) = delete;
    CCommandsList& operator=(const CCommandsList&) = delete;

    void Add(boost::shared_ptr<ICommand> command) override;
    void Undo(std::uint32_t count) override;
    void Redo(std::uint32_t count) override;
    std::uint32_t GetUndoCount() const override { return position_; }
    boost::shared_ptr<ICommand> GetUndoCommand(std::uint32_t index) const override;
    std::uint32_t GetRedoCount() const override { return static_cast<std::uint32_t>(commands_.size()) - position_; }
    boost::shared_ptr<ICommand> GetRedoCommand(std::uint32_t index) const override;
    /// Also makes the empty history the saved state.
    void Clear() override;

    /// Makes the current position the saved state.
    void SetSavePoint();
    /// False once the done commands differ from those at the last save point:
    /// after an edit, an undo, a redo, or dropping the saved position's commands.
    bool IsAtSavePoint() const { return savePointValid_ && savePoint_ == position_; }

private:
    void NotifyListeners(const boost::shared_ptr<ICommand>& command);

    std::vector<boost::shared_ptr<ICommand>> commands_;
    std::uint32_t position_ = 0;
    std::uint32_t savePoint_ = 0;
    bool savePointValid_ = true;
};

} // namespace libtamberly
