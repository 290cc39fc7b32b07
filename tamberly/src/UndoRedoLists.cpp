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
    return text.empty() ? key : text;
}

void SetTooltip(libribbon::IRibbonUndoRedoButton& button, const std::wstring& text)
{
    button.SetToolTipText(text);
}

std::uint32_t Take(libribbon::IRibbonUndoRedoButton* button)
{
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
    const std::uint32_t undoCount = history_.GetUndoCount();
    const std::uint32_t redoCount = history_.GetRedoCount();
    if (undo_) {
        // The newest action goes on top of the list: add oldest first.
        undo_->KeepRecentActions(0);
        for (std::uint32_t i = undoCount; i-- > 0;)
            undo_->AddAction(Describe(history_.GetUndoCommand(i)));
        const bool can = allowed_ && undoCount > 0;
        undo_->Enable(can);
        SetTooltip(*undo_, can ? Translate(L"TQ_UNDO") + L" " + Describe(history_.GetUndoCommand(0))
                               : Translate(L"TQ_UNDO_BUTTON_TOOLTIP"));
    }
    if (redo_) {
        redo_->KeepRecentActions(0);
        for (std::uint32_t i = redoCount; i-- > 0;)
            redo_->AddAction(Describe(history_.GetRedoCommand(i)));
        const bool can = allowed_ && redoCount > 0;
        redo_->Enable(can);
        SetTooltip(*redo_, can ? Translate(L"TQ_REDO") + L" " + Describe(history_.GetRedoCommand(0))
                               : Translate(L"TQ_REDO_BUTTON_TOOLTIP"));
    }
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
