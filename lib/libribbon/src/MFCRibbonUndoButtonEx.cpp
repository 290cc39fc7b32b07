/*
 * Extends the ribbon undo and redo buttons with custom texts, a disabled state and a report of how
 * many actions were picked. Opening the list or clicking records the element in the shared
 * lastUsed, and TakeSelectedActionCount then reads its count and clears the record. The action
 * labels are kept newest first. Changes to labels or texts reset m_sizeMaxText, because the size
 * measured earlier no longer holds.
 */
#include <libribbon/MFCRibbonUndoButtonEx.h>

#include <libribbon/ControlsIdentifierManagerImpl.h>

#include <mfc/ribbon_cmd_ui.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonUndoButtonEx, CMFCRibbonUndoButton)

namespace {

/// The element whose list was opened or that was clicked most recently.
CMFCRibbonUndoButtonEx* lastUsed = nullptr;

} // namespace

CMFCRibbonUndoButtonEx::CMFCRibbonUndoButtonEx() = default;

CMFCRibbonUndoButtonEx::CMFCRibbonUndoButtonEx(UINT id, LPCWSTR text)
    : CMFCRibbonControlImpl<CMFCRibbonUndoButton>(id, text)
{
    m_bIsDisabled = TRUE;
    // Only the redo command gets other texts here; other ids keep those of the base class.
    if (id == kRedoCommandId) {
        m_strUndoOne = L"Redo 1 Action";
        m_strUndoFmt = L"Redo %d Actions";
    }
}

CMFCRibbonUndoButtonEx::~CMFCRibbonUndoButtonEx()
{
    // lastUsed is a plain pointer and would dangle if the element were destroyed while recorded.
    if (lastUsed == this)
        lastUsed = nullptr;
}

int CMFCRibbonUndoButtonEx::TakeSelectedActionCount()
{
    CMFCRibbonUndoButtonEx* used = lastUsed;
    // A copy of this button counts as the button itself through GetOriginal. If some other button
    // was used last, its record is left alone and the answer is 1.
    if (!used || (used != this && used->GetOriginal() != this))
        return 1;
    lastUsed = nullptr;
    // The record is cleared first, so a second call without a new click or list gives 1.
    return used->m_nActionNumber > 0 ? used->m_nActionNumber : 1;
}

void CMFCRibbonUndoButtonEx::CopyFrom(const CMFCRibbonBaseElement& source)
{
    if (const auto* button = dynamic_cast<const CMFCRibbonUndoButtonEx*>(&source)) {
        CopyControlFrom(*button);
        m_arLabels = button->m_arLabels;
        m_strCancel = button->m_strCancel;
        m_strUndoOne = button->m_strUndoOne;
        m_strUndoFmt = button->m_strUndoFmt;
        m_sizeMaxText = CSize();
        disabled_ = button->disabled_;
        maxMenuWidth_ = button->maxMenuWidth_;
    }
    CMFCRibbonUndoButton::CopyFrom(source);
}

void CMFCRibbonUndoButtonEx::SetActionLabels(const std::wstring& one, const std::wstring& several,
                                             const std::wstring& cancel)
{
    std::wstring format;
    // The text becomes a printf format, so its percent signs are doubled before the placeholder
    // turns into %d; in the other order that one would be doubled too. "Undo {N} (100%)" becomes
    // "Undo %d (100%%)".
    for (wchar_t c : several) {
        format += c;
        if (c == L'%')
            format += L'%';
    }
    const size_t placeholder = format.find(L"{N}");
    if (placeholder != std::wstring::npos)
        format.replace(placeholder, 3, L"%d");
    m_strUndoOne = one.c_str();
    m_strUndoFmt = format.c_str();
    m_strCancel = cancel.c_str();
    m_sizeMaxText = CSize();
}

void CMFCRibbonUndoButtonEx::RemoveRecentActions(int count)
{
    // A count above the length of the list changes nothing, while one equal to it empties the
    // list.
    if (count <= 0 || count > GetActionCount())
        return;
    m_arLabels.erase(m_arLabels.begin(), m_arLabels.begin() + count);
    m_sizeMaxText = CSize();
}

void CMFCRibbonUndoButtonEx::KeepRecentActions(int count)
{
    // With 5 actions, keeping 2 erases the three oldest from the back, and keeping 0 empties the
    // list.
    if (count < 0 || count >= GetActionCount())
        return;
    m_arLabels.erase(m_arLabels.begin() + count, m_arLabels.end());
    m_sizeMaxText = CSize();
}

void CMFCRibbonUndoButtonEx::OnShowPopupMenu()
{
    lastUsed = this;
    CMFCRibbonUndoButton::OnShowPopupMenu();
}

void CMFCRibbonUndoButtonEx::OnClick(CPoint point)
{
    lastUsed = this;
    CMFCRibbonUndoButton::OnClick(point);
}

void CMFCRibbonUndoButtonEx::OnClosePopupMenu(BOOL picked)
{
    // A list closed without a pick leaves no count behind for a later command.
    if (!picked && lastUsed == this)
        lastUsed = nullptr;
}

void CMFCRibbonUndoButtonEx::OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL)
{
    if (!cmdUI)
        return;
    cmdUI->m_pUpdated = this;
    cmdUI->Enable(disabled_ == 0);
    cmdUI->m_pUpdated = nullptr;
    CMFCRibbonUndoButton::OnUpdateCmdUI(cmdUI, target, FALSE);
}

} // namespace libribbon
