// The main window: its size and first show, the ribbon's contents, the
// commands reaching the controller, undo and redo with their lists, the save
// question on close, the timeline pane and the sync manager's messages.

#include "DialogTestFixture.h"
#include "MainFrameFixture.h"
#include "SimulatedDevices.h"

#include <tamberly/RibbonControlStateListener.h>

#include <tamberly_ui/RecordHeaderCtrl.h>

#include <libtamberly/CommandsList.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/ImportDlg.h>
#include <libtamberly/MainWindow.h>
#include <libtamberly/PresentationTimelineWnd.h>
#include <libtamberly/Settings.h>
#include <libtamberly/TamberlyDoc.h>
#include <libtamberly/TimelineController.h>

#include <libribbon/IRibbonApplicationMenu.h>
#include <libribbon/IRibbonButton.h>
#include <libribbon/IRibbonCheckBox.h>
#include <libribbon/IRibbonTabs.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/IMediaTrack.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>

#include <shell/shell_execute.h>

#include <mfc/ribbon_cmd_ui.h>

#include <win32/input.h>
#include <win32/metrics.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace libtamberly::test {
namespace {

// Drives a live main window through ribbon commands, window messages and direct calls, then checks
// what the user would see and what the editor holds. Tests on the plain fixture start without a
// presentation and load one where they need it; the history fixture further down loads one in its
// set-up. The editor's state, settings, cursor and command history are shared between the window
// and the test, so a change made through one must show in the other. State 0 stands for idle, and
// a test that sets another state mid-way goes back to 0 before it expects commands to work again.
constexpr WORD kWheelForward = 120;

/// The enabled state after the update pass that a shown button gets.
bool Enabled(libribbon::IRibbonUndoRedoButton* button)
{
    auto* own = dynamic_cast<libribbon::CRibbonUndoRedoButton*>(button);
    CMFCRibbonCmdUI state;
    // MFC refreshes ribbon elements in its idle pass, which does not run between the steps of a
    // test. The pass is therefore made by hand, so that the state read next belongs to this moment
    // and not to an earlier one.
    own->GetMfcButton()->OnUpdateCmdUI(&state, nullptr, TRUE);
    return button->IsEnabled();
}

/// Each control as "tab / panel / id / text", with "[x]" or "[ ]" for check boxes.
std::vector<std::wstring> RibbonTable(libribbon::IRibbonEx& ribbon)
{
    // Rows come out in the ribbon's own order of tabs, panels and controls, so comparing the whole
    // table also catches a control that has moved to another panel or place.
    std::vector<std::wstring> rows;
    libribbon::IRibbonTabs& tabs = *ribbon.GetTabs();
    for (unsigned t = 0; t < tabs.GetCount(); ++t) {
        libribbon::IRibbonTab& tab = *tabs.GetTab(t);
        for (unsigned p = 0; p < tab.GetPanels()->GetCount(); ++p) {
            libribbon::IRibbonTabPanel& panel = *tab.GetPanels()->GetPanel(p);
            for (unsigned c = 0; c < panel.GetControls()->GetCount(); ++c) {
                libribbon::IRibbonControl* control = panel.GetControls()->GetControl(c);
                std::wstring row = tab.GetName() + L" / " + panel.GetName() + L" / ";
                // The casts decide the form of the row: a button gives id and text, a check box
                // adds its mark, and whatever is neither becomes a lone bar. That is how
                // separators appear in the expected table.
                if (auto* button = dynamic_cast<libribbon::IRibbonButton*>(control))
                    row += button->GetId() + L" / " + button->GetText();
                else if (auto* box = dynamic_cast<libribbon::IRibbonCheckBox*>(control))
                    row += box->GetId() + L" / " + box->GetText() + (box->IsChecked() ? L" [x]" : L" [ ]");
                else
                    row += L"|";
                rows.push_back(row);
            }
        }
    }
    return rows;
}

using MainFrameTest = CMainFrameTest;

TEST_F(MainFrameTest, OpensMaximisedTheFirstTimeAndKeepsAtLeast1024By768)
{
    // Nothing in the test asks for a maximised window, so the state seen here comes from the first
    // show.
    EXPECT_TRUE(frame->IsZoomed());
    MINMAXINFO info{};
    // The structure goes in zeroed, so the two minimum sizes can only have been filled in while
    // the message was handled.
    frame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 1024);
    EXPECT_EQ(info.ptMinTrackSize.y, 768);
    // Restoring first takes the window out of its maximised state. The hide and show that follow
    // would bring it back if the first-show rule ran on every show.
    frame->ShowWindow(SW_RESTORE);
    frame->ShowWindow(SW_HIDE);
    frame->ShowWindow(SW_SHOW);
    EXPECT_FALSE(frame->IsZoomed()) << "later shows are left alone";
    EXPECT_EQ(GetMainWindow(), frame->m_hWnd);
}

TEST_F(MainFrameTest, TheRibbonHoldsItsTabsPanelsAndControls)
{
    const std::vector<std::wstring> expected = {
        L"Home / Close / TQ_BUT_SAVE_N_CLOSE / Save and Close",
        L"Home / Timing / Record Audio / Record Audio",
        L"Home / Timing / Record Video / Record Video",
        L"Home / Timing / TQ_BUT_SYNC / Sync Slides",
        L"Home / Timing / TQ_BUT_NEXT_SLIDE / Next Slide",
        L"Home / Timing / TQ_BUT_NEXT_ANIM / Next Animation",
        L"Home / Timing / |",
        L"Home / Timing / TQ_BUT_PREVIEW / Preview",
        L"Home / Edit / TQ_BUT_IMPORT_A / Import Audio",
        L"Home / Edit / TQ_BUT_IMPORT_V / Import Video",
        L"Home / Edit / TQ_BUT_DEL / Delete",
        L"Home / Tracks / Pin Tracks / Pin Tracks [x]",
        L"Home / Tracks / TQ_CHECK_STICKY_TRACKS / Sticky Tracks [x]",
        L"Home / Tracks / TQ_CHECK_TRACKS_VOLUME / Track Volume [ ]",
        L"Home / Tools / TQ_BUT_OPTIONS / Options",
        L"View / Show / TQ_CHECK_SLIDES / Slides [x]",
        L"View / Show / TQ_CHECK_NOTES / Notes [x]",
        L"View / Show / |",
        L"View / Show / TQ_CHECK_VIDEO / Video Tracks [x]",
        L"View / Show / TQ_CHECK_AUDIO / Audio Tracks [x]",
        L"View / Zoom / TQ_BUT_ALL / Whole Timeline",
        L"View / Zoom / TQ_BUT_ZOOM / Zoom to Slide",
    };
    EXPECT_EQ(RibbonTable(frame->GetRibbon()), expected);
    // Controls are named by strings, but commands travel as numbers. The identifier manager maps
    // one to the other, and the sampled numbers must lie from 40000 to 50000, both ends included.
    for (const wchar_t* id : {L"TQ_BUT_SYNC", L"TQ_CHECK_AUDIO", L"TQ_BUT_ZOOM"}) {
        const unsigned command = frame->GetRibbon().GetIdentifierManager()->GetId(id);
        EXPECT_GE(command, 40000u);
        EXPECT_LE(command, 50000u);
    }
    // No command has been carried out yet, so both history buttons start disabled.
    EXPECT_FALSE(Enabled(frame->GetUndoButton()));
    EXPECT_FALSE(Enabled(frame->GetRedoButton()));
}

TEST_F(MainFrameTest, TheApplicationMenuSharesTheRibbonsCommandsAndFollowsTheState)
{
    libribbon::IRibbonApplicationMenu& menu = *frame->GetRibbon().GetApplicationMenu();
    std::vector<std::wstring> ids;
    for (unsigned i = 0; i < menu.GetCount(); ++i)
        ids.push_back(menu.GetItem(i)->GetId());
    // The order matters beyond this check, because the lines below address the video import by its
    // index: counting from 0 with the separator included, it is item 4.
    EXPECT_EQ(ids, (std::vector<std::wstring>{L"TQ_BUT_SAVE_N_CLOSE", L"TQ_BUT_CLOSE", L"separator", L"TQ_BUT_IMPORT_A",
                                              L"TQ_BUT_IMPORT_V", L"TQ_BUT_OPTIONS"}));
    Editor().GetState().Set(12);
    EXPECT_FALSE(menu.GetItem(4)->IsEnabled()) << "no import while recording, in the menu too";
    Editor().GetState().Set(0);
    EXPECT_TRUE(menu.GetItem(4)->IsEnabled());

    // This command has no control on the ribbon tabs, so it is sent by its number. No presentation
    // is loaded, so no save question stands in the way, and a null main window afterwards shows
    // that the frame has gone.
    frame->OnRibbonCommand(frame->GetRibbon().GetIdentifierManager()->GetId(L"TQ_BUT_CLOSE"));
    Pump();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(MainFrameTest, AControlStateListenerEnablesItsRibbonControl)
{
    libribbon::IRibbonControl* del = frame->GetRibbon().GetControl(L"TQ_BUT_DEL");
    // The listener ties one ribbon control to one numeric command id. Enabling is passed on to the
    // control, while checking and showing are refused with a logic error for this button.
    CRibbonControlStateListener listener(del, ID_DELETE_TRACKS);
    EXPECT_EQ(listener.GetControlId(), 32787u);
    listener.Enable(true);
    EXPECT_TRUE(del->IsEnabled());
    listener.Enable(false);
    EXPECT_FALSE(del->IsEnabled());
    EXPECT_THROW(listener.SetChecked(true), std::logic_error);
    EXPECT_THROW(listener.Show(true), std::logic_error);
}

TEST_F(MainFrameTest, ModeCommandsReachTheMediaControllerOnlyWithAPresentation)
{
    const std::vector<std::pair<std::wstring, std::string>> commands = {
        {L"Record Audio", "media.StartSyncRecordAudio"},
        {L"Record Video", "media.StartSyncRecordVideo"},
        {L"TQ_BUT_SYNC", "media.StartSync"},
        {L"TQ_BUT_PREVIEW", "media.StartSlideSync"},
    };
    // The first round runs with no presentation loaded and must leave the log empty. The second
    // repeats the same commands after loading, which shows that the presentation alone made the
    // difference.
    for (const auto& command : commands)
        frame->OnRibbonCommand(frame->GetRibbon().GetIdentifierManager()->GetId(command.first));
    EXPECT_TRUE(calls.log.empty()) << "refused without a presentation";
    LoadPresentation();
    for (const auto& command : commands) {
        // Clearing before each command lets the comparison demand exactly one call. A command that
        // reached the controller twice, or reached a second method as well, would fail.
        calls.log.clear();
        // The record buttons are off without a device: the command is sent as the ribbon would.
        frame->OnRibbonCommand(frame->GetRibbon().GetIdentifierManager()->GetId(command.first));
        EXPECT_EQ(calls.log, std::vector<std::string>{command.second}) << command.second;
    }
}

TEST_F(MainFrameTest, ZoomCommandsChangeTheViewAndTheScaleLabel)
{
    LoadPresentation();
    ITimelineViewInfo& view = *frame->GetTimelineInfo();
    // The three slides start at 0, 10000 and 30000 and end at 35000, so 15000 lies in the second
    // one. Zooming to it must show at least 10000 to 30000, yet less than the full 35000.
    Editor().GetPresentationCursor().SetPosition(15000);
    Click(L"TQ_BUT_ZOOM");
    EXPECT_LE(view.GetViewStart(), 10000u);
    EXPECT_GE(view.GetViewEnd(), 30000u);
    EXPECT_LT(view.GetViewEnd() - view.GetViewStart(), 35000u) << "the second slide across the view";
    const std::wstring zoomed = frame->GetScaleText();
    // The label is the zoom factor as a rounded whole percentage: a factor of 0.254 would read
    // 25%.
    EXPECT_EQ(zoomed, std::to_wstring(std::lround(view.GetZoomFactor() * 100)) + L"%");

    // One unit past the end of the last slide, so there is no slide to zoom to.
    Editor().GetPresentationCursor().SetPosition(35001);
    const std::uint32_t level = view.GetZoomLevel();
    frame->ZoomToSlide();
    EXPECT_EQ(view.GetZoomLevel(), level) << "no slide at the cursor: nothing happens";

    Click(L"TQ_BUT_ALL");
    EXPECT_EQ(view.GetZoomLevel(), 0u);
    EXPECT_EQ(frame->GetZoomSlider()->GetPos(), 0);
    // Setting the position does not count as a user's move, so the slider's command is sent by
    // hand afterwards. The zoom level then equals the slider position one to one, here 40.
    frame->GetZoomSlider()->SetPos(40);
    Command(CMainFrame::kZoomSliderId);
    EXPECT_EQ(view.GetZoomLevel(), 40u);
    EXPECT_NE(frame->GetScaleText(), zoomed);

    // The opposite direction: a zoom that starts in the timeline has to move the slider and
    // rewrite the label, or the status bar would show a stale scale.
    frame->GetTimelinePane().GetTimelineWnd().ZoomToRange(10000, 30000); // the timeline's own zoom
    EXPECT_EQ(frame->GetZoomSlider()->GetPos(), static_cast<int>(view.GetZoomLevel()));
    EXPECT_EQ(frame->GetScaleText(), std::to_wstring(std::lround(view.GetZoomFactor() * 100)) + L"%");
}

TEST_F(MainFrameTest, TheZoomSliderInTheStatusBarFollowsTheMouse)
{
    LoadPresentation();
    ITimelineViewInfo& view = *frame->GetTimelineInfo();
    CMFCRibbonSlider& slider = *frame->GetZoomSlider();
    const HWND bar = frame->GetStatusBar().m_hWnd;
    const CRect track = slider.GetRect();
    // A ribbon slider has no window of its own, so the messages go to the status bar that contains
    // it. The height stays at the middle of the track and only the horizontal position varies.
    const auto send = [&](UINT message, int x) {
        ::SendMessageW(bar, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, track.CenterPoint().y));
    };
    const std::uint32_t before = view.GetZoomLevel();
    // A quarter and three quarters of the way along keep both points well inside the track and far
    // enough apart to give different positions.
    const int from = track.left + track.Width() / 4, to = track.left + track.Width() * 3 / 4;
    send(WM_LBUTTONDOWN, from);
    EXPECT_EQ(slider.GetPos(), slider.PosFromPoint(from));
    send(WM_MOUSEMOVE, to);
    EXPECT_EQ(slider.GetPos(), slider.PosFromPoint(to));
    // During the drag only the thumb moves. The zoom level is compared with its value from before
    // the press, so a zoom applied on each mouse move would fail here.
    EXPECT_EQ(view.GetZoomLevel(), before) << "the zoom follows on release";
    send(WM_LBUTTONUP, to);
    EXPECT_GT(slider.GetPos(), 0);
    EXPECT_EQ(view.GetZoomLevel(), static_cast<std::uint32_t>(slider.GetPos()));

    // Released off the slider: no zoom.
    send(WM_LBUTTONDOWN, from);
    // The first status bar element serves as a place outside the slider. The release must still
    // end the press, while the zoom stays at the level that the completed drag set, although this
    // press had moved the thumb back to the quarter point.
    send(WM_LBUTTONUP, frame->GetStatusBar().GetElement(0)->GetRect().CenterPoint().x);
    EXPECT_FALSE(slider.IsPressed());
    EXPECT_EQ(view.GetZoomLevel(), static_cast<std::uint32_t>(slider.PosFromPoint(to)));
}

TEST_F(MainFrameTest, CheckBoxesStoreTheirOptionAndChangeTheWindow)
{
    LoadPresentation();
    CSettings& settings = Editor().GetSettings();
    // Taken with both track rows showing, as the basis for the next check: hiding the video row
    // must make the pane lower by 110, the height of that row.
    const int full = frame->GetTimelinePane().GetDockedExtent();
    Click(L"TQ_CHECK_VIDEO");
    EXPECT_FALSE(settings.GetShowVideo());
    EXPECT_EQ(frame->GetTimelinePane().GetDockedExtent(), full - 110);
    Click(L"TQ_CHECK_NOTES");
    EXPECT_FALSE(settings.GetShowNotes());
    EXPECT_FALSE(frame->GetNotesPane().IsPaneVisible());
    Click(L"TQ_CHECK_SLIDES");
    EXPECT_FALSE(frame->GetThumbnailsPane().IsPaneVisible());
    Click(L"Pin Tracks");
    EXPECT_FALSE(settings.GetPinTracks());
    // Stickiness is stored as a distance, not as a flag: switching it off gives a snap distance of
    // 0.
    Click(L"TQ_CHECK_STICKY_TRACKS");
    EXPECT_EQ(settings.GetSnapDistance(), 0);
    Click(L"TQ_CHECK_TRACKS_VOLUME");
    EXPECT_TRUE(settings.GetTracksVolumeMode());
    // A second click on the same box must bring the pane back, which shows that the command
    // toggles and does not just hide.
    Click(L"TQ_CHECK_NOTES");
    EXPECT_TRUE(frame->GetNotesPane().IsPaneVisible());
}

TEST_F(MainFrameTest, APaneClosedByItsButtonUnchecksItsCheckBox)
{
    LoadPresentation();
    // Here the change starts at the pane and not at the check box. The ribbon has to learn of it,
    // otherwise the box would stay checked over a hidden pane and the next click would do the
    // wrong thing.
    frame->GetNotesPane().OnPressCloseButton();
    frame->GetThumbnailsPane().OnPressCloseButton();
    const std::vector<std::wstring> rows = RibbonTable(frame->GetRibbon());
    EXPECT_NE(std::find(rows.begin(), rows.end(), L"View / Show / TQ_CHECK_NOTES / Notes [ ]"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), L"View / Show / TQ_CHECK_SLIDES / Slides [ ]"), rows.end());
}

TEST_F(MainFrameTest, TheTimelinePaneIsAsHighAsTheRowsShown)
{
    struct SCase {
        bool audio;
        bool video;
        int rows;
    };
    const int scrollBar = GetSystemMetrics(SM_CYHSCROLL);
    // The numbers add up from the rows: 69 is always there, audio adds 40 and video adds 110, so
    // both together give 69 + 40 + 110 = 219. The scroll bar is added from the system metric
    // because its height depends on the machine.
    for (const SCase& c :
         {SCase{true, true, 219}, SCase{true, false, 109}, SCase{false, true, 179}, SCase{false, false, 69}}) {
        Editor().GetSettings().SetShowAudio(c.audio);
        Editor().GetSettings().SetShowVideo(c.video);
        // Writing the settings directly bypasses the check box commands, so the pane has to be
        // told to measure itself again.
        frame->GetTimelinePane().UpdateHeight();
        EXPECT_EQ(CPresentationTimelinePane::GetNeededHeight(), scrollBar + c.rows);
        // The docked extent is 4 more than the height the contents need. With both rows shown that
        // is the scroll bar plus 223.
        EXPECT_EQ(frame->GetTimelinePane().GetDockedExtent(), scrollBar + c.rows + 4);
    }
}

TEST_F(MainFrameTest, TheRecordStripsSitInTheAudioAndVideoRowsAndFollowTheState)
{
    CPresentationTimelineHeader& header = frame->GetTimelinePane().GetHeader();
    auto* audio = dynamic_cast<CRecordHeaderCtrl*>(header.GetAudioStrip());
    auto* video = dynamic_cast<CRecordHeaderCtrl*>(header.GetVideoStrip());
    ASSERT_TRUE(audio && video);
    // Gives the upper edge of a strip in the header's own coordinates. Window rectangles are in
    // screen coordinates, so without the conversion the result would depend on where the frame
    // stands.
    const auto top = [&](CWnd& strip) {
        CRect rect;
        strip.GetWindowRect(&rect);
        header.ScreenToClient(&rect);
        return rect.top;
    };
    Editor().GetSettings().SetShowAudio(true);
    Editor().GetSettings().SetShowVideo(false);
    frame->GetTimelinePane().UpdateHeight();
    // The style bit belongs to the strip alone. Asking whether the window is visible would also
    // take its parents into account and could blur which of them was hidden.
    EXPECT_TRUE(audio->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(video->GetStyle() & WS_VISIBLE) << "its row is hidden";
    Editor().GetSettings().SetShowVideo(true);
    frame->GetTimelinePane().UpdateHeight();
    EXPECT_TRUE(audio->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(video->GetStyle() & WS_VISIBLE);
    // Ruler 30 and slides 35, then the audio row of 40 and the video row below it.
    EXPECT_GE(top(*audio), 65);
    EXPECT_LT(top(*audio), 105);
    EXPECT_GE(top(*video), 105);

    Editor().GetState().Set(4);
    frame->GetTimelinePane().RefreshRecordHeaders();
    EXPECT_TRUE(audio->IsRecording());
    EXPECT_FALSE(video->IsRecording());
    // No refresh is called this time: the change of state alone must end the strip's recording
    // look.
    Editor().GetState().Set(0);
    EXPECT_FALSE(audio->IsRecording());
}

TEST_F(MainFrameTest, TheSyncManagerReachesTheTimelineWindowThroughTheMainWindow)
{
    LoadPresentation();
    // The message's result carries the window handle, so a sender that knows just the main window
    // can go on to talk to the timeline directly.
    const HWND timeline = reinterpret_cast<HWND>(frame->SendMessage(WM_GET_TIMELINE_WINDOW));
    EXPECT_EQ(timeline, frame->GetTimelinePane().GetTimelineWnd().m_hWnd);
    // The header's mute pair follows the tracks that a recording or a sync run leaves.
    libpresentation::media::IAudioTracks& tracks = *Editor().GetPresentation()->GetNarration()->GetAudioTracks();
    // Removing index 0 until none are left is needed because the remaining tracks move down after
    // each removal. The collection is changed behind the controller's back, so the timeline has to
    // be told by message.
    while (tracks.GetCount() != 0)
        tracks.Remove(0);
    EXPECT_EQ(SendMessageW(timeline, WM_AUDIO_TRACKS_CHANGED, 0, 0), 0);
    const CCustomButtonEx& mute = frame->GetTimelinePane().GetHeader().GetAudioMutePair().First();
    EXPECT_FALSE(mute.IsWindowEnabled());
    // The new track starts at 30000 and lasts 20000, so it ends at 50000, beyond the slides'
    // 35000. The timeline's duration must grow to the end of the track.
    tracks.Add(boost::make_shared<libpresentation::media::CAudioTrack>(L"Z:\\b.wav", 30000, 20000, 0, 0, 1, 8000));
    EXPECT_EQ(SendMessageW(timeline, WM_AUDIO_TRACKS_CHANGED, 0, 0), 0);
    EXPECT_EQ(frame->GetTimelineInfo()->GetDuration(), 50000u);
    EXPECT_TRUE(mute.IsWindowEnabled());
    EXPECT_EQ(frame->SendMessage(WM_TIMELINE_REFRESH), 0);
}

TEST_F(MainFrameTest, DurationsFilledInAtLoadAskTheirOwnQuestion)
{
    // This test builds its own presentation whose slides are given no durations, so that loading
    // has something to fill in. The shared three-slide presentation would not lead to this
    // question.
    application = ppt::CApplication::Create();
    presentation = application->Presentations().Add(folder.Path(L"plain.pptx"));
    presentation->AddSlide();
    presentation->AddSlide();
    ASSERT_TRUE(app.SetPresentation(presentation));
    auto* document = dynamic_cast<CTamberlyDoc*>(frame->GetActiveDocument());
    ASSERT_NE(document, nullptr);
    bool timingsOnly = false;
    // The out parameter tells filled-in durations from real edits. It must be true here, since it
    // is the case in which the milder question below is asked. Cancelling then keeps the window
    // open.
    EXPECT_TRUE(document->IsPresentationModified(&timingsOnly));
    EXPECT_TRUE(timingsOnly);
    Answer(IDCANCEL);
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(messages, std::vector<std::wstring>{L"Slide durations were filled in when the presentation was opened. "
                                                  L"Do you want to save them?"});
    EXPECT_NE(app.m_pMainWnd, nullptr);
}

/// An import dialog that the user cancels.
class CCancelledImport : public import::IImportDlg {
public:
    INT_PTR DoModal(HWND) override { return IDCANCEL; }
    std::vector<std::wstring> GetFileNames() const override { return {}; }
    bool GetCopyToResourceFolder() const override { return false; }
    unsigned int GetInsertPosition() const override { return 1; }
};

TEST_F(MainFrameTest, ImportCommandsOpenTheirDialogOnceAndShowWhatFails)
{
    std::vector<std::string> asked;
    bool fail = false;
    import::SetImportDialogFactory([&](bool video, bool) -> std::unique_ptr<import::IImportDlg> {
        // Each request for a dialog is logged before the factory may throw, so the list shows
        // which kind was asked for and how often. The captured flag lets the same factory work
        // first and fail later.
        asked.push_back(video ? "video" : "audio");
    if (fail)
        throw std::runtime_error("no dialog");
    return std::make_unique<CCancelledImport>();
});
Click(L"TQ_BUT_IMPORT_A");
EXPECT_TRUE(asked.empty()) << "refused without a presentation";
LoadPresentation();
Click(L"TQ_BUT_IMPORT_A");
// The application menu's item sends the same command.
frame->OnRibbonCommand(frame->GetRibbon().GetIdentifierManager()->GetId(L"TQ_BUT_IMPORT_V"));
EXPECT_EQ(asked, (std::vector<std::string>{"audio", "video"}));
EXPECT_TRUE(messages.empty());
// From here the factory throws. The exception must end in one message to the user and not escape
// from the command. The cancelled dialogs before it must have shown no message.
fail = true;
Click(L"TQ_BUT_IMPORT_V");
EXPECT_EQ(messages, std::vector<std::wstring>{L"The media files could not be imported."});
} // namespace

TEST_F(MainFrameTest, CancellingTheOptionsTakesBackTheirChanges)
{
    // Both device lists are empty, so the options dialog does not depend on the cameras and
    // microphones of the machine.
    libtamberly::testing::CSimulatedDevices devices({}, {});
    CSettings& settings = Editor().GetSettings();
    settings.SetEmptySlideDuration(5000);
    HWND shown = nullptr;
    // Showing the options blocks until the dialog ends, so the user's part is handed over as
    // callbacks: one shows the dialog, one finds it through the window that has the focus, and one
    // acts in it.
    tamberly_ui_testing::RunWithUser(
        [&] {
            frame->ShowOptions();
            return INT_PTR(0);
        },
        [] { return ::GetAncestor(::GetFocus(), GA_ROOT); },
        [&](HWND dialog) {
            shown = dialog;
            settings.SetEmptySlideDuration(9000); // as the dialog changes it
            ::SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        });
    EXPECT_NE(shown, nullptr);
    // The top-level window with the focus could have been the frame itself. This check proves that
    // the cancel went to a separate dialog.
    EXPECT_NE(shown, frame->m_hWnd);
    EXPECT_EQ(settings.GetEmptySlideDuration(), 5000u);
}

TEST_F(MainFrameTest, TheStartSlideOfTheLaunchGetsTheCursor)
{
    // Indexes count from 0, so 2 is the third slide, which starts at 30000. Index 7 lies past the
    // last slide and must leave the cursor at 0.
    for (const auto& [index, cursor] : {std::make_pair(2, 30000u), std::make_pair(7, 0u)}) {
        Editor().SetStartSlideIndex(index);
        LoadPresentation();
        // Loading must not decide the outcome, so the cursor is put back to 0 and only the timer
        // message can move it. Sending that message directly saves waiting for the timer.
        Editor().GetPresentationCursor().SetPosition(0);
        frame->SendMessage(WM_TIMER, CMainFrame::kStartSlideTimer);
        EXPECT_EQ(Editor().GetPresentationCursor().GetPosition(), cursor) << index;
    }
}

// Adds a loaded presentation and shortcuts for making history. Each move goes through the timeline
// controller, so it leaves one undoable command. The first audio track starts at 2000 and serves
// as the probe: its start time tells how far undo and redo have gone. The counts are read from the
// button's own drop-down list, so they check what the user is offered and not just the history
// behind it.
class MainFrameHistoryTest : public CMainFrameTest {
protected:
    void SetUp() override
    {
        CMainFrameTest::SetUp();
        LoadPresentation();
    }
    libpresentation::media::IMediaTrack* AudioTrack()
    {
        return Editor().GetTimelineController().GetAudioTracks()->GetTrack(0);
    }
    void Move(std::uint32_t start) { Editor().GetTimelineController().MoveTrack(AudioTrack(), start); }
    /// The undo list, newest first, and the redo list, next first.
    std::pair<int, int> Lists() { return {Count(frame->GetUndoButton()), Count(frame->GetRedoButton())}; }
    static int Count(libribbon::IRibbonUndoRedoButton* button)
    {
        return dynamic_cast<libribbon::CRibbonUndoRedoButton*>(button)->GetMfcButton()->GetActionCount();
    }
};

TEST_F(MainFrameHistoryTest, TheUndoAndRedoListsFollowTheHistory)
{
    // The start goes 2000, 3000, 4000, 5000, which makes three undoable steps. One undo gives
    // 4000, a redo gives 5000 again, and two more undos leave one step to undo and two to redo.
    Move(3000);
    Move(4000);
    Move(5000);
    EXPECT_EQ(Lists(), std::make_pair(3, 0));
    EXPECT_TRUE(Enabled(frame->GetUndoButton()));
    EXPECT_FALSE(Enabled(frame->GetRedoButton()));

    Command(libribbon::kUndoCommandId); // Ctrl+Z or the button: one step
    EXPECT_EQ(AudioTrack()->GetStartTime(), 4000u);
    EXPECT_EQ(Lists(), std::make_pair(2, 1));
    Command(libribbon::kRedoCommandId);
    EXPECT_EQ(AudioTrack()->GetStartTime(), 5000u);
    Command(libribbon::kUndoCommandId);
    Command(libribbon::kUndoCommandId);
    EXPECT_EQ(Lists(), std::make_pair(1, 2));

    // A new command after an undo starts a new branch: the two undone moves can no longer be
    // redone, so the lists go from 1 and 2 to 2 and 0.
    Move(7000); // drops the undone commands
    EXPECT_EQ(Lists(), std::make_pair(2, 0));
    EXPECT_FALSE(Enabled(frame->GetRedoButton()));
    Command(libribbon::kRedoCommandId); // nothing to redo: swallowed
    EXPECT_EQ(AudioTrack()->GetStartTime(), 7000u);
}

TEST_F(MainFrameHistoryTest, APickFromTheUndoListUndoesThatManySteps)
{
    Move(3000);
    Move(4000);
    Move(5000);
    auto* undo = dynamic_cast<libribbon::CRibbonUndoRedoButton*>(frame->GetUndoButton());
    EXPECT_TRUE(Enabled(undo));
    // The list has to be opened before an entry can be highlighted. Entries count from 0, so
    // highlighting 1 means two steps: from 5000 over 4000 to 3000.
    undo->GetMfcButton()->OnShowPopupMenu();
    undo->GetMfcButton()->NotifyHighlightListItem(1);
    undo->GetMfcButton()->PickHighlighted(); // two of the three
    EXPECT_EQ(AudioTrack()->GetStartTime(), 3000u);
    // The number picked from the list must not stick to the button. A plain undo afterwards takes
    // one step, back to the original 2000, and all three moves are then in the redo list.
    Command(libribbon::kUndoCommandId); // the key afterwards: one
    EXPECT_EQ(AudioTrack()->GetStartTime(), 2000u);
    EXPECT_EQ(Lists(), std::make_pair(0, 3));
}

TEST_F(MainFrameHistoryTest, RecordingTurnsUndoAndTheModeCommandsOff)
{
    Move(3000);
    // State 10 counts as a run in progress, during which a change to the tracks must not come from
    // the history or from the mode and import commands.
    Editor().GetState().Set(10);
    EXPECT_FALSE(Enabled(frame->GetUndoButton()));
    for (const wchar_t* id : {L"TQ_BUT_SYNC", L"TQ_BUT_PREVIEW", L"TQ_BUT_IMPORT_A", L"TQ_BUT_IMPORT_V"})
        EXPECT_FALSE(frame->GetRibbon().GetControl(id)->IsEnabled()) << id;
    // The keyboard can send this command whatever the button looks like, so the handler has to
    // refuse it too. The track staying at 3000 shows that it does.
    Command(libribbon::kUndoCommandId);
    EXPECT_EQ(AudioTrack()->GetStartTime(), 3000u);
    Editor().GetState().Set(0);
    EXPECT_TRUE(Enabled(frame->GetUndoButton()));
    EXPECT_TRUE(frame->GetRibbon().GetControl(L"TQ_BUT_SYNC")->IsEnabled());
}

TEST_F(MainFrameHistoryTest, ASecondLoadClearsTheHistoryAndItsLists)
{
    Move(3000);
    // The same command that announces a load is sent again. Commands recorded before it must not
    // be undone afterwards, so the history and both lists have to be emptied together.
    frame->SendMessage(WM_COMMAND, CMainFrame::kPresentationLoadedCommand);
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), 0u);
    EXPECT_EQ(Lists(), std::make_pair(0, 0));
    EXPECT_FALSE(Enabled(frame->GetUndoButton()));
}

TEST_F(MainFrameHistoryTest, TheDocumentsHintReloadsThePanesAndItsFlagCountsAsAChange)
{
    auto* document = dynamic_cast<CTamberlyDoc*>(frame->GetActiveDocument());
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->IsModified());
    // The document counts as modified for either of two reasons: its own flag, or commands in the
    // history. The flag is tested first with an empty history and then cleared, so the next true
    // can only come from the move.
    document->SetModifiedFlag(TRUE); // a notes edit
    EXPECT_TRUE(document->IsModified());
    document->SetModifiedFlag(FALSE);
    Move(3000);
    EXPECT_TRUE(document->IsModified());
    document->UpdateAllViews(nullptr, kPresentationLoadedHint);
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), 0u) << "a later load starts a new history";
}

TEST_F(MainFrameHistoryTest, TheSaveQuestionOnClose)
{
    struct SCase {
        int answer;
        bool closed;
        bool saved;
    };
    const std::wstring question = L"Do you want to save the changes to the narration of this presentation?";
    // Cancel has to come first because it leaves the window open for the second case; yes closes
    // it for good.
    for (const SCase& c : {SCase{IDCANCEL, false, false}, SCase{IDYES, true, true}}) {
        SCOPED_TRACE(c.answer);
        messages.clear();
        // Save calls are counted per case, so the earlier count is cleared. The move adds the
        // answer's value, 3002 for cancel and 3006 for yes, so each case makes a real change of
        // its own.
        presentation->ResetCalls();
        Move(3000 + static_cast<std::uint32_t>(c.answer));
        Answer(c.answer);
        frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(messages, std::vector<std::wstring>{question});
        EXPECT_EQ(app.m_pMainWnd != nullptr, !c.closed);
        EXPECT_EQ(presentation->Calls("Save"), c.saved ? 1 : 0);
    }
}

TEST_F(MainFrameHistoryTest, NoClosesWithoutSavingAndAnUnchangedPresentationAsksNothing)
{
    Move(3000);
    Answer(IDNO);
    frame->SendMessage(WM_CLOSE);
    // One message means that the question is asked once and is not repeated while the window
    // closes.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(presentation->Calls("Save"), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(MainFrameHistoryTest, AFailedSaveKeepsTheWindowAndTheHistory)
{
    Move(3000);
    // With saving made to fail, a yes to the question must not close the window. The one command
    // has to stay in the history as well, because clearing it would make the unsaved move look
    // saved.
    presentation->Fail("Save");
    Answer(IDYES);
    frame->SendMessage(WM_CLOSE);
    EXPECT_NE(app.m_pMainWnd, nullptr);
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), 1u);

    // The second way out has to behave the same. Pending messages are handled before the check, so
    // that a close left waiting in the queue would be noticed.
    frame->OnSaveAndClose();
    Pump();
    EXPECT_NE(app.m_pMainWnd, nullptr) << "save and close keeps the window too";
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), 1u);
    EXPECT_EQ(messages.back(), L"The presentation could not be saved.");
}

TEST_F(MainFrameHistoryTest, SaveAndCloseStopsTheRunFirstThenSavesAndAsksNothing)
{
    Move(3000);
    Editor().GetState().Set(10);
    // The log and the messages are emptied here so that the counts below cover just what the click
    // causes.
    calls.log.clear();
    messages.clear();
    Click(L"TQ_BUT_SAVE_N_CLOSE");
    EXPECT_EQ(calls.Count("media.Stop"), 1);
    // The save is checked before pending messages are handled: it must have been done by the time
    // the click returns, while the closing may follow later.
    EXPECT_EQ(presentation->Calls("Save"), 1);
    Pump();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainFrameHistoryTest, TheWheelZoomsOrScrollsOnlyOverTheTimeline)
{
    ITimelineViewInfo& view = *frame->GetTimelineInfo();
    CWnd& timeline = frame->GetTimelinePane().GetTimelineWnd();
    CRect area;
    timeline.GetWindowRect(&area);
    CRect client;
    timeline.GetClientRect(&client);
    // Wheel messages carry screen coordinates, hence the window rectangle. The client rectangle is
    // fetched apart because the scroll step depends on the width of the drawn area.
    const LPARAM over = MAKELPARAM(area.left + 20, area.top + 20);
    const std::uint32_t level = view.GetZoomLevel();
    frame->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, kWheelForward), over);
    EXPECT_GT(view.GetZoomLevel(), level);

    // A whole timeline in view could not scroll, so the view is zoomed in first and moved to
    // 20000. That also leaves room to scroll back by one step without the unsigned start falling
    // below zero.
    view.SetZoomLevel(60, 0);
    view.ScrollTo(0, 20000, false);
    const std::uint32_t start = view.GetViewStart();
    // A notch scrolls by a tenth of the visible time: with a scale of 50 per pixel and a width of
    // 800 pixels it would be 50 * 800 / 10 = 4000. Scrolling by hand also turns off following the
    // cursor, or the view would jump back.
    const std::uint32_t step = view.GetScale() * static_cast<std::uint32_t>(client.Width()) / 10;
    frame->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, kWheelForward), over);
    EXPECT_EQ(view.GetViewStart(), start - step);
    EXPECT_FALSE(Editor().GetSettings().GetFollowCursor());

    const std::uint32_t before = view.GetZoomLevel();
    // The same notch 200 pixels above the timeline must leave the zoom alone, although the frame
    // receives the message just as before.
    frame->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, kWheelForward), MAKELPARAM(area.left + 20, area.top - 200));
    EXPECT_EQ(view.GetZoomLevel(), before);
}

TEST_F(MainFrameHistoryTest, TheSlidesPaneAndThePreviewShowTheSlideUnderTheCursor)
{
    CSlideThumbnailsCtrl& slides = frame->GetThumbnailsPane().GetList();
    CPresentationPreviewCtrl& preview = frame->GetPreviewArea().GetShadow().GetPreview();
    EXPECT_EQ(slides.GetCount(), 3);
    // Position 14000 falls in the second slide, 10000 to 30000, and 32000 in the third. The list
    // and the preview count from 0, so they must show 1 and then 2, both following the cursor with
    // no other call.
    Editor().GetPresentationCursor().SetPosition(14000);
    EXPECT_EQ(slides.GetSelection(), 1u);
    EXPECT_EQ(preview.GetShownSlide(), 1u);
    Editor().GetPresentationCursor().SetPosition(32000);
    EXPECT_EQ(slides.GetSelection(), 2u);
    EXPECT_EQ(preview.GetShownSlide(), 2u);
}

TEST_F(MainFrameHistoryTest, NextSlideAndNextAnimationFollowTheSlidesControllerAndActThroughIt)
{
    libribbon::IRibbonControl* nextSlide = frame->GetRibbon().GetControl(L"TQ_BUT_NEXT_SLIDE");
    libribbon::IRibbonControl* nextAnimation = frame->GetRibbon().GetControl(L"TQ_BUT_NEXT_ANIM");
    const CSlidesController& slides = frame->GetTimelinePane().GetSlidesController();
    // The slides controller is the yardstick here: the buttons must agree with it at each
    // position, whatever it answers. The fixed expectations follow below.
    for (const std::uint32_t position : {15000u, 11000u, 25000u, 34000u}) {
        SCOPED_TRACE(position);
        Editor().GetPresentationCursor().SetPosition(position);
        EXPECT_EQ(nextSlide->IsEnabled(), slides.CanSetNextSlide());
        EXPECT_EQ(nextAnimation->IsEnabled(), slides.CanSetNextAnimation());
    }
    Editor().GetPresentationCursor().SetPosition(15000); // inside the first of the second slide's two steps
    ASSERT_TRUE(nextAnimation->IsEnabled());
    Editor().GetState().Set(4);
    EXPECT_FALSE(nextSlide->IsEnabled()) << "recording";
    EXPECT_FALSE(nextAnimation->IsEnabled());
    Editor().GetState().Set(0);

    // The step's start is moved to the cursor as one undoable command. The cursor is then no
    // longer past that start, so the same action has nothing left to do, while the next slide can
    // still be set.
    Click(L"TQ_BUT_NEXT_ANIM");
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), 1u);
    EXPECT_FALSE(nextAnimation->IsEnabled()) << "the cursor now stands at the step's start";
    ASSERT_TRUE(nextSlide->IsEnabled());
    Click(L"TQ_BUT_NEXT_SLIDE");
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), 2u);
    // The slides took 35000 in all. Ending the second one near 15000 instead of 30000 makes the
    // total clearly shorter.
    EXPECT_LT(controller::GetSlidesDuration(), 35000u) << "the second slide ends near the cursor";
}

TEST_F(MainFrameHistoryTest, DeleteFollowsTheTimelinesSelectionAndDeletesTheSelectedClip)
{
    libribbon::IRibbonControl* del = frame->GetRibbon().GetControl(L"TQ_BUT_DEL");
    EXPECT_FALSE(del->IsEnabled());
    CPresentationTimelineWnd& timeline = frame->GetTimelinePane().GetTimelineWnd();
    // The point is 5000 along the timeline, where the first clip lies, and 80 down, which is
    // inside the audio row between 65 and 105. The mouse moves there before it presses, as a real
    // one would.
    const LPARAM onTheAudioClip = MAKELPARAM(timeline.GetUtils().XAtTime(5000), 80);
    timeline.SendMessage(WM_MOUSEMOVE, 0, onTheAudioClip);
    timeline.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, onTheAudioClip);
    timeline.SendMessage(WM_LBUTTONUP, 0, onTheAudioClip);
    ASSERT_TRUE(timeline.HasSelectedTracks());
    EXPECT_TRUE(del->IsEnabled());

    Click(L"TQ_BUT_DEL");
    EXPECT_EQ(Editor().GetTimelineController().GetAudioTracks()->GetCount(), 0u);
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), 1u);
    // Deleting the clip also removes the selection, so the button must go off by itself. Undo then
    // brings the clip back as one step.
    EXPECT_FALSE(del->IsEnabled());
    Command(libribbon::kUndoCommandId);
    EXPECT_EQ(Editor().GetTimelineController().GetAudioTracks()->GetCount(), 1u);
}

TEST_F(MainFrameHistoryTest, DeleteStaysOffAndDeletesNothingWhileARecordingOrASyncRunGoesOn)
{
    libribbon::IRibbonControl* del = frame->GetRibbon().GetControl(L"TQ_BUT_DEL");
    CPresentationTimelineWnd& timeline = frame->GetTimelinePane().GetTimelineWnd();
    const LPARAM onTheAudioClip = MAKELPARAM(timeline.GetUtils().XAtTime(5000), 80);
    timeline.SendMessage(WM_MOUSEMOVE, 0, onTheAudioClip);
    timeline.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, onTheAudioClip);
    timeline.SendMessage(WM_LBUTTONUP, 0, onTheAudioClip);
    ASSERT_TRUE(del->IsEnabled());

    for (const unsigned state : {1u, 4u, 8u, 13u}) {
        SCOPED_TRACE(state);
        Editor().GetState().Set(state);
        EXPECT_FALSE(del->IsEnabled());
        // The recorder's tracks change: the timeline tells of its selection again.
        timeline.SendMessage(WM_AUDIO_TRACKS_CHANGED);
        ASSERT_TRUE(timeline.HasSelectedTracks());
        EXPECT_FALSE(del->IsEnabled());
        // Both routes are tried: the plain command, which a disabled button does not hold back,
        // and the click on the ribbon.
        Command(ID_DELETE_TRACKS);
        Click(L"TQ_BUT_DEL");
        EXPECT_EQ(Editor().GetTimelineController().GetAudioTracks()->GetCount(), 1u);
        Editor().GetState().Set(0);
        EXPECT_TRUE(del->IsEnabled()) << "idle again, the clip still selected";
    }
    // No refused attempt may have left a command behind. The last delete is the counterpart: the
    // same command in the idle state does remove the clip, so it was the state that stopped it
    // before.
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), 0u);
    Command(ID_DELETE_TRACKS);
    EXPECT_EQ(Editor().GetTimelineController().GetAudioTracks()->GetCount(), 0u);
}

TEST_F(MainFrameHistoryTest, HelpOpensTheLanguageFilesWebPage)
{
    std::vector<std::string> opened;
    // The opener is replaced so that no browser starts. The replacement refers to a local list, so
    // the previous opener has to be put back before the test ends.
    const shell::UrlOpener previous = shell::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Command(ID_HELP_KEY);
    Command(ID_HELP_BUTTON);
    shell::SetUrlOpener(previous);
    // Two entries, because the help key and the help button must each open the page once, and the
    // same one.
    EXPECT_EQ(opened, std::vector<std::string>(2, "https://help.corvale-solutions.example/tamberly/"));
}

TEST_F(MainFrameHistoryTest, TheMainWindowWithAPresentation)
{
    Editor().GetPresentationCursor().SetPosition(14000);
    Pump();
    // Nothing is compared here: the test saves a picture of the window with the second slide under
    // the cursor. Pending messages are handled first so that the painting has caught up.
    tamberly_ui_testing::SavePicture(frame->m_hWnd, "main-window.png");
}

} // namespace libtamberly::test
} // namespace libtamberly::test
