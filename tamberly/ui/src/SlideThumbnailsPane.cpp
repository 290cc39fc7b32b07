/*
 * Hosts a list of slide thumbnails in a dockable pane and makes the pane as wide as the pictures
 * need. OnCreate makes the list as a child window, and OnSize keeps it filling the pane.
 * LoadPresentation takes the slides of the editor's current presentation, works out one picture
 * size for them and hands both to the list, so the pane and its list must exist by then.
 */
#include <tamberly_ui/SlideThumbnailsPane.h>

#include <libtamberly/Editor.h>
#include <libtamberly/Settings.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlides.h>

#include <mfc/frame_wnd.h>
#include <mfc/msg_map.h>
#include <mfc/win_app.h>

#include <algorithm>

namespace libtamberly {

namespace {

constexpr int kBoxWidth = 80;
constexpr int kBoxHeight = 60;
constexpr int kPaneExtra = 70;

/// The slide's size scaled to fit the box, keeping its proportions; nothing
/// for a slide without a size.
CSize FitIntoBox(double width, double height)
{
    if (width <= 0 || height <= 0)
        return CSize(0, 0);
    // The smaller ratio wins, so neither side leaves the box: 1280 by 720 gives min(0.0625, 0.083)
    // and a picture of 80 by 45.
    const double scale = std::min(kBoxWidth / width, kBoxHeight / height);
    return CSize(static_cast<int>(width * scale), static_cast<int>(height * scale));
}

} // namespace

BEGIN_MESSAGE_MAP(CSlideThumbnailsPane, CDockablePane)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

int CSlideThumbnailsPane::OnCreate(LPCREATESTRUCTW create)
{
    if (CDockablePane::OnCreate(create) == -1)
        return -1;
    const DWORD style =
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY;
    return list_.Create(style, CRect(), this, kListId) ? 0 : -1;
}

void CSlideThumbnailsPane::OnSize(UINT type, int cx, int cy)
{
    CDockablePane::OnSize(type, cx, cy);
    // The list has no window until OnCreate has made it, so an earlier size message must not reach
    // it.
    if (list_.GetSafeHwnd())
        list_.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSlideThumbnailsPane::LoadPresentation()
{
    const auto presentation = controller::CEditor::Instance().GetPresentation();
    if (!presentation)
        return;
    libpresentation::ISlides* slides = presentation->GetSlides();
    const CSize picture =
        FitIntoBox(static_cast<int>(slides->GetSlideWidth()), static_cast<int>(slides->GetSlideHeight()));
    list_.SetSlides(slides, static_cast<unsigned int>(picture.cx), static_cast<unsigned int>(picture.cy));
    CRect rect;
    GetWindowRect(&rect);
    // Only the width changes: SWP_NOMOVE ignores the zero position, and the height is the window's
    // own. A picture 80 wide gives a pane of 150.
    SetWindowPos(nullptr, 0, 0, picture.cx + kPaneExtra, rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    list_.Invalidate();
    list_.UpdateWindow();
}

void CSlideThumbnailsPane::OnPressCloseButton()
{
    CDockablePane::OnPressCloseButton();
    controller::CEditor::Instance().GetSettings().SetShowThumbnails(false);
    // The main window reads the setting when it refreshes its ribbon check boxes.
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        frame->RecalcLayout();
}

} // namespace libtamberly
