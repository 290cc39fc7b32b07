#pragma once

// The undo and redo buttons of the quick access panel following the history:
// their action lists, enabled states and tooltips are rebuilt from the history
// on every change, so they never drift from it (a new edit that drops the
// undone commands, a cleared history).

#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace libribbon {
class IRibbonUndoRedoButton;
}

namespace libtamberly {

class CCommandsList;
class ICommand;

class CUndoRedoLists {
public:
    /// Either button may be null.
    CUndoRedoLists(CCommandsList& history, libribbon::IRibbonUndoRedoButton* undo,
                   libribbon::IRibbonUndoRedoButton* redo);

    /// While not allowed (recording) both buttons are off.
    void SetAllowed(bool allowed);
    bool IsAllowed() const { return allowed_; }
    void Rebuild();
    /// How many steps a press of the button asks for: what was picked in its
    /// list, else one.
    std::uint32_t TakeUndoCount();
    std::uint32_t TakeRedoCount();

private:
    using CommandGetter = boost::shared_ptr<ICommand> (CCommandsList::*)(std::uint32_t) const;
    void RebuildButton(libribbon::IRibbonUndoRedoButton* button, std::uint32_t count, CommandGetter command,
                       const wchar_t* actionKey, const wchar_t* idleKey);

    CCommandsList& history_;
    libribbon::IRibbonUndoRedoButton* undo_;
    libribbon::IRibbonUndoRedoButton* redo_;
    bool allowed_ = true;
};

} // namespace libtamberly
