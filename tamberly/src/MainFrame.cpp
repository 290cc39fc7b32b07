#include <tamberly/MainFrame.h>

#include <libtamberly/Editor.h>

namespace libtamberly {

bool CMainFrame::SetPresentation(PowerPoint::_Presentation* presentation)
{
    return controller::CEditor::Instance().SetPresentation(presentation, true);
}

} // namespace libtamberly
