/*
 * Hands out document windows by an index that counts from 1, and lets a window close itself
 * together with its presentation, after which both window methods here return E_FAIL.
 */
#include <powerpoint/standin/windows.h>

#include "standin_util.h"

namespace ppt {

HRESULT CDocumentWindows::get_Count(LONG* count)
{
    PPT_GET(static_cast<LONG>(items.size()), count);
}

HRESULT CDocumentWindows::Item(LONG index, PowerPoint::DocumentWindow** window)
{
    PPT_ENTER();
    // With 3 items, index 3 gives items[2]; an empty collection rejects every index.
    if (index < 1 || static_cast<std::size_t>(index) > items.size())
        return E_INVALIDARG;
    return Give(items[static_cast<std::size_t>(index - 1)].p, window);
}

HRESULT CDocumentWindow::get_Application(PowerPoint::_Application** application)
{
    PPT_ENTER();
    if (!presentation_ || !State()->application)
        return E_FAIL;
    return Give(State()->application, application);
}

HRESULT CDocumentWindow::Close()
{
    PPT_ENTER();
    if (!presentation_)
        return E_FAIL;
    CPresentation* presentation = presentation_;
    // Cleared before anything is released, so a call that re-enters this window during the steps
    // below gets E_FAIL.
    presentation_ = nullptr;
    // Keeps this window alive while its presentation lets go of it.
    CComPtr<CDocumentWindow> self(this);
    presentation->window_.Release();
    if (State()->application)
        State()->application->Presentations().Remove(presentation);
    return S_OK;
}

} // namespace ppt
