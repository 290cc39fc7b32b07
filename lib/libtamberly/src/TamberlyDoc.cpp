#include <libtamberly/TamberlyDoc.h>

#include <libtamberly/Editor.h>

namespace libtamberly {

IMPLEMENT_DYNCREATE(CTamberlyDoc, CDocument)

BOOL CTamberlyDoc::OnOpenDocument(LPCWSTR path)
{
    if (!path || !controller::CEditor::Instance().OpenPresentation(path))
        return FALSE;
    UpdateAllViews(nullptr, kPresentationLoadedHint);
    return TRUE;
}

void CTamberlyDoc::OnCloseDocument()
{
    CDocument::OnCloseDocument();
    try {
        controller::CEditor::Instance().ClosePresentation();
    } catch (...) {
        // PowerPoint may be gone already; there is nothing left to close then.
    }
}

BOOL CTamberlyDoc::SaveModified()
{
    const BOOL wasModified = m_bModified;
    SetModifiedFlag(FALSE);
    if (controller::CEditor::Instance().Save())
        return TRUE;
    // The edits were not written: they are still to be saved.
    SetModifiedFlag(wasModified);
    return FALSE;
}

bool CTamberlyDoc::IsPresentationModified(bool* onlyDefaultedDurations)
{
    if (onlyDefaultedDurations)
        *onlyDefaultedDurations = false;
    controller::CEditor& editor = controller::CEditor::Instance();
    if (!editor.GetPresentation())
        return false;
    if (m_bModified)
        return true;
    return editor.IsPresentationModified(onlyDefaultedDurations);
}

} // namespace libtamberly
