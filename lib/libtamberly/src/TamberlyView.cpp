/*
 * Passes the document's loaded hint on to the main window, provided the view has a parent, and
 * then lets the base class handle every update.
 */
#include <libtamberly/TamberlyView.h>

#include <libtamberly/MainWindowLink.h>
#include <libtamberly/TamberlyDoc.h>

namespace libtamberly {

IMPLEMENT_DYNCREATE(CTamberlyView, CView)

void CTamberlyView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject)
{
    if (hint == kPresentationLoadedHint && GetParent()) {
        if (IMainWindowLink* window = GetMainWindowLink())
            window->OnPresentationLoaded();
    }
    CView::OnUpdate(sender, hint, hintObject);
}

} // namespace libtamberly
