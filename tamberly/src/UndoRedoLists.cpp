/*
 * Fills the two ribbon drop-down buttons from the command history and tells how many actions the
 * user picked there. Both buttons go through one routine that differs only in the count, the
 * getter and the text keys. A rebuild reads the history afresh, so one is needed after each change
 * to it; here only a change of the allowed flag triggers one.
 */
#include <tamberly/UndoRedoLists.h>

#include <libtamberly/CommandsList.h>
#include <libtamberly/ICommand.h>

#include <libribbon/IRibbonUndoRedoButton.h>

#include <libi18n/Translate.h>

#include <algorithm>
#include <string>

namespace libtamberly {

namespace {

std::wstring Describe(const boost::shared_ptr<ICommand>& command)
{
    const std::wstring key = command ? command->GetDescription() : std::wstring();
    const std::wstring text = Translate(key);
    // A key without a translation is shown as it is; a null command gives an empty key.
    return text.empty() ? key : text;
}

std::uint32_t Take(libribbon::IRibbonUndoRedoButton* button)
{
    // Never below 1: a null button or a selection of 0 still stands for one action.
    return button ? static_cast<std::uint32_t>(std::max(1, button->GetSelectedActionCount())) : 1;
}

} // namespace

CUndoRedoLists::CUndoRedoLists(CCommandsList& history, libribbon::IRibbonUndoRedoButton* undo,
                               libribbon::IRibbonUndoRedoButton* redo)
    : history_(history), undo_(undo), redo_(redo)
{
}

void CUndoRedoLists::SetAllowed(bool allowed)
{
    allowed_ = allowed;
    Rebuild();
}

void CUndoRedoLists::Rebuild()
{
    RebuildButton(undo_, history_.GetUndoCount(), &CCommandsList::GetUndoCommand, L"TQ_UNDO",
                  L"TQ_UNDO_BUTTON_TOOLTIP");
    RebuildButton(redo_, history_.GetRedoCount(), &CCommandsList::GetRedoCommand, L"TQ_REDO",
                  L"TQ_REDO_BUTTON_TOOLTIP");
}

void CUndoRedoLists::RebuildButton(libribbon::IRibbonUndoRedoButton* button, std::uint32_t count, CommandGetter command,
                                   const wchar_t* actionKey, const wchar_t* idleKey)
{
    if (!button)
        return;
    // The newest action goes on top of the list: add oldest first.
    button->KeepRecentActions(0);
    // A count of 3 adds indexes 2, 1 and 0, so the newest, index 0, goes in last; a count of 0
    // skips the body.
    for (std::uint32_t i = count; i-- > 0;)
        button->AddAction(Describe((history_.*command)(i)));
    const bool can = allowed_ && count > 0;
    button->Enable(can);
    // Index 0 is read only when the count is above 0. A button that is not allowed keeps its list
    // but shows the idle text.
    button->SetToolTipText(can ? Translate(actionKey) + L" " + Describe((history_.*command)(0)) : Translate(idleKey));
}

std::uint32_t CUndoRedoLists::TakeUndoCount()
{
    return Take(undo_);
}

std::uint32_t CUndoRedoLists::TakeRedoCount()
{
    return Take(redo_);
}

} // namespace libtamberly
