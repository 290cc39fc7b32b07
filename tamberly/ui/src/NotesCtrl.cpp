/*
 * Shows the notes of the slide at the cursor in a plain text control and writes edits back to that
 * slide. OnCursorMoved loads the text, and OnChange stores it and marks the document as modified.
 * The two meet in textSlide_, the slide whose notes the control holds, and settingText_, which
 * tells a load from the user's typing.
 */
#include <tamberly_ui/NotesCtrl.h>

#include <libtamberly/EditorFunctions.h>
#include <libtamberly/Settings.h>

#include <libpresentation/ISlide.h>

#include <mfc/document.h>
#include <mfc/frame_wnd.h>
#include <mfc/msg_map.h>
#include <mfc/win_app.h>

#include <vector>

namespace libtamberly {

namespace {

CSettings& Settings()
{
    return controller::CEditor::Instance().GetSettings();
}

} // namespace

BEGIN_MESSAGE_MAP(CNotesCtrl, CRichEditCtrl)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_CONTROL_REFLECT(EN_CHANGE, &CNotesCtrl::OnChange)
END_MESSAGE_MAP()

CNotesCtrl::CNotesCtrl() = default;
CNotesCtrl::~CNotesCtrl() = default;

int CNotesCtrl::OnCreate(LPCREATESTRUCTW create)
{
    if (CRichEditCtrl::OnCreate(create) == -1)
        return -1;
    // The text mode can only be changed while the control is empty, so this comes before any notes
    // are loaded.
    SetTextMode(TM_PLAINTEXT);
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    // Only the face and the bold bit are applied. With dwEffects at zero, the CFM_BOLD mask turns
    // bold off.
    format.dwMask = CFM_FACE | CFM_BOLD;
    format.dwEffects = 0;
    wcsncpy(format.szFaceName, L"Microsoft Sans Serif", LF_FACESIZE - 1);
    SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    // A rich edit control sends no EN_CHANGE unless the event mask asks for it; without this line
    // edits would not reach OnChange.
    SetEventMask(GetEventMask() | ENM_CHANGE);
    ready_ = true;
    OnCursorMoved(GetCursorObject().GetPosition());
    return 0;
}

void CNotesCtrl::OnDestroy()
{
    ready_ = false;
    CRichEditCtrl::OnDestroy();
}

void CNotesCtrl::Refresh()
{
    OnCursorMoved(GetCursorObject().GetPosition());
}

void CNotesCtrl::OnCursorMoved(unsigned int)
{
    if (!ready_)
        return;
    libpresentation::ISlide* slide = controller::GetSlideAtCursor();
    EnableWindow(slide != nullptr);
    // Compared with the slide the text belongs to, not the last one found: a
    // text left standing while hidden is replaced once the notes are shown.
    if (!slide)
        SetNotesText(L"");
    else if (slide != textSlide_)
        SetNotesText(slide->GetNotes());
    slide_ = slide;
}

void CNotesCtrl::SetNotesText(const std::wstring& text)
{
    // While notes are hidden, neither the text nor textSlide_ changes, so the two keep matching.
    if (!ready_ || !Settings().GetShowNotes())
        return;
    // SetWindowText raises EN_CHANGE before it returns, while textSlide_ still names the previous
    // slide. Without the flag, OnChange would write the new text into that slide's notes.
    settingText_ = true;
    SetWindowText(text.c_str());
    settingText_ = false;
    textSlide_ = controller::GetSlideAtCursor();
}

void CNotesCtrl::OnChange()
{
    if (settingText_ || !textSlide_)
        return;
    CString text;
    GetWindowText(text);
    const std::wstring notes(text.GetString(), static_cast<size_t>(text.GetLength()));
    // Unchanged text must not mark the document as modified.
    if (textSlide_->GetNotes() == notes)
        return;
    textSlide_->SetNotes(notes);
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) {
        if (CDocument* document = frame->GetActiveDocument())
            document->SetModifiedFlag(TRUE);
    }
}

void CNotesCtrl::OnSetFocus(CWnd* oldWnd)
{
    CRichEditCtrl::OnSetFocus(oldWnd);
    Settings().SetAcceleratorsEnabled(false);
}

void CNotesCtrl::OnKillFocus(CWnd* newWnd)
{
    CRichEditCtrl::OnKillFocus(newWnd);
    // Turns the setting on whatever it was before the control got the focus.
    Settings().SetAcceleratorsEnabled(true);
}

} // namespace libtamberly
