// The timeline header: its tools follow the follow option, the slides
// controller's enabled states and the presence of tracks; its commands act on
// the editor; its subscriptions go with it. Leaves a picture of the header.

#include "EditorFixture.h"
#include "FakeTimelineRows.h"
#include "FakeTimelineView.h"

#include <libtamberly/ATLControlStateListener.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/MainWindowLink.h>
#include <libtamberly/PresentationTimelineHeader.h>
#include <libtamberly/SlidesController.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>

#include <libi18n/Translate.h>

#include <dvkutils/gdiplus.h>

#include <atl/window.h>
#include <mfc/geometry.h>

#include <win32/button.h>
#include <win32/input.h>
#include <win32/surface.h>
#include <win32/tooltip.h>

#include <boost/make_shared.hpp>

#include <memory>
#include <string>

namespace libtamberly::test {
namespace {

// Runs the real header in a real parent window, with fakes for the timeline view, the rows and the
// main window link. A test makes the header, sends it commands or mouse messages, or changes the
// editor directly, and then reads back button states, settings, playback volumes, undo counts and
// what the fakes recorded. The slides controller drives the two next tools, while settings and
// track events drive the follow and mute pairs. The controller and the parent window must exist
// before the header and outlive it.
class CScrollingView : public CFakeTimelineView {
public:
    using CFakeTimelineView::CFakeTimelineView;
    void ScrollTo(int mode, std::uint32_t time, bool clamp) override
    {
        // The call is recorded and the visible range stays as it was. Stored as int, so that -1
        // can stand for no call yet.
        scrolledTo = static_cast<int>(time);
        scrollMode = mode;
        clamped = clamp;
    }
    void Invalidate() override { ++invalidated; }
    int scrolledTo = -1;
    int scrollMode = -1;
    bool clamped = false;
    int invalidated = 0;
};

class CFakeLink : public IMainWindowLink {
public:
    explicit CFakeLink(ITimelineViewInfo* view) : view_(view) {}
    void UpdateRecordButtons() override {}
    ITimelineViewInfo* GetTimelineInfo() override { return view_; }
    void ScheduleTimelineRepaint() override { ++repaints; }
    int repaints = 0;

private:
    // Not owned; it points at the fixture's view, which is declared before the link and so
    // outlives it.
    ITimelineViewInfo* view_;
};

class TimelineHeaderTest : public CEditorTest {
protected:
    void SetUp() override
    {
        CEditorTest::SetUp();
        // The slides must be in the editor before the controller is given them two lines below.
        TakeOverThreeSlides();
        slides = std::make_unique<CSlidesController>(&view, &audio, &video, &scrollable);
        slides->SetSlides(Editor().GetPresentation()->GetSlides());
        // The link is reached through a global setter and lives in the fixture, so TearDown has to
        // clear it before the fixture goes.
        SetMainWindowLink(&link);
        // The parent is created visible because Windows reports a child as visible only when its
        // ancestors are visible too; otherwise every Shown check would fail.
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, L"Pane", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 145, 215), nullptr, 0));
    }
    void TearDown() override
    {
        // The header goes first: it is a child of the parent window and was given the controller's
        // pointer. The rest is undone before the base class takes the editor down.
        header.reset();
        parent.DestroyWindow();
        SetMainWindowLink(nullptr);
        slides.reset();
        CEditorTest::TearDown();
    }
    // Separate from SetUp so that a test can change settings first or build a second header, as
    // the mute test does.
    void MakeHeader()
    {
        header = std::make_unique<CPresentationTimelineHeader>(slides.get());
        ASSERT_TRUE(header->Create(&parent, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
        header->MoveWindow(0, 0, CPresentationTimelineHeader::kWidth, 215, TRUE);
    }
    // Sends the command straight to the header and returns when it has been handled. The button
    // itself is bypassed, so this works for hidden and disabled buttons as well.
    void Click(UINT id) { header->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    static bool Shown(ATL::CWindow& button) { return button.IsWindowVisible() != FALSE; }
    static bool Enabled(ATL::CWindow& button) { return button.IsWindowEnabled() != FALSE; }
    static std::wstring TipOf(CCustomButtonEx& button)
    {
        // Starts zeroed, so a tool that is not found gives an empty string and not stray
        // characters.
        wchar_t buffer[200] = {};
        TTTOOLINFOW info{};
        info.cbSize = sizeof(info);
        // The tooltip finds a tool by owner window and id together; both are the button's own
        // handle here, so each button must have registered itself that way.
        info.hwnd = button.m_hWnd;
        info.uId = reinterpret_cast<UINT_PTR>(button.m_hWnd);
        info.lpszText = buffer;
        ::SendMessageW(button.GetToolTip(), TTM_GETTEXTW, 200, reinterpret_cast<LPARAM>(&info));
        return buffer;
    }
    static RECT PlaceOf(ATL::CWindow& button, CWnd& parent)
    {
        RECT place{};
        button.GetWindowRect(&place);
        // Brings screen coordinates into the parent's client area, so places can be compared with
        // the bands at y 30, 65 and 105.
        parent.ScreenToClient(&place);
        return place;
    }
    void ImportAudio()
    {
        // The import goes through the controller, not straight into the track list, because the
        // header learns of tracks from the event this raises.
        Editor().GetTimelineController().ImportAudioTrack(
            boost::make_shared<libpresentation::media::CAudioTrack>(L"Z:\\voice.wav", 1000, 5000, 0, 0, 1, 8000),
            false);
    }

    // Declared first and so destroyed last of these members: GDI+ has to be running for as long as
    // pictures are in use.
    dvkutils::gdiplus_holder gdiplus;
    // 20 ms per pixel from 0 over 800 pixels, so 0 .. 16000 of the 35000 ms is visible.
    CScrollingView view{20, 0, 800, 35000};
    CFakeLink link{&view};
    CFakeRows audio;
    CFakeRows video;
    CFakeScrollable scrollable;
    std::unique_ptr<CSlidesController> slides;
    CWnd parent;
    std::unique_ptr<CPresentationTimelineHeader> header;
};

TEST_F(TimelineHeaderTest, ToolsShowTheirPicturesAndTipsInTheirBands)
{
    MakeHeader();
    CDoubleCustomButtonEx& follow = header->GetFollowPair();
    // The second button of the pair is measured because follow is on at the start and that is the
    // one shown.
    const RECT followPlace = PlaceOf(follow.Second(), *header);
    EXPECT_EQ(followPlace.left, 113);
    EXPECT_EQ(followPlace.top, 5);
    EXPECT_LE(followPlace.bottom, 30) << "inside the ruler band";
    EXPECT_LE(followPlace.right, CPresentationTimelineHeader::kWidth - 1);
    const RECT nextSlide = PlaceOf(header->GetNextSlideButton(), *header);
    const RECT nextAnimation = PlaceOf(header->GetNextAnimationButton(), *header);
    EXPECT_LE(nextAnimation.right, nextSlide.left) << "side by side";
    for (const RECT& place : {nextSlide, nextAnimation}) {
        EXPECT_GE(place.top, 30);
        EXPECT_LE(place.bottom, 65) << "inside the slides row";
    }
    const RECT mute = PlaceOf(header->GetAudioMutePair().First(), *header);
    EXPECT_GE(mute.top, 65);
    EXPECT_LE(mute.bottom, 105);

    struct Tool {
        CCustomButtonEx& button;
        const wchar_t* tip;
    };
    const Tool tools[] = {
        {follow.First(), L"TQ_SIDE_PANEL_TOOL_FOLLOW"},
        {follow.Second(), L"TQ_SIDE_PANEL_TOOL_FOLLOW"},
        {header->GetNextAnimationButton(), L"TQ_SIDE_PANEL_TOOL_NEXT_ANIM"},
        {header->GetNextSlideButton(), L"TQ_SIDE_PANEL_TOOL_NEXT_SLIDE"},
        {header->GetAudioMutePair().First(), L"TQ_SIDE_PANEL_TOOL_MUTE_AUDIO"},
        {header->GetAudioMutePair().Second(), L"TQ_SIDE_PANEL_TOOL_MUTE_AUDIO"},
        {header->GetVideoMutePair().First(), L"TQ_SIDE_PANEL_TOOL_MUTE_VIDEO"},
        {header->GetVideoMutePair().Second(), L"TQ_SIDE_PANEL_TOOL_MUTE_VIDEO"},
    };
    for (const Tool& tool : tools) {
        // Adds the control id to failure messages, since the checks below are the same for all
        // eight buttons.
        SCOPED_TRACE(testing::Message() << tool.button.GetDlgCtrlID());
        const SIZE size = tool.button.GetImageSize();
        EXPECT_GT(size.cx, 0) << "its picture is among the program's resources";
        EXPECT_GT(size.cy, 0);
        const RECT place = PlaceOf(tool.button, *header);
        EXPECT_EQ(place.right - place.left, size.cx);
        EXPECT_EQ(place.bottom - place.top, size.cy);
        // Both sides go through the translation, so the check holds in whatever language is
        // loaded.
        EXPECT_EQ(TipOf(tool.button), Translate(tool.tip));
    }
}

TEST_F(TimelineHeaderTest, AClickOnAToolLooksPressedAndRunsItsCommand)
{
    MakeHeader();
    CCustomButtonEx& follow = header->GetFollowPair().Second();
    // The point lies within the button; press and release use the same one, so together they count
    // as a click.
    follow.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(follow.IsPushed());
    EXPECT_TRUE(Editor().GetSettings().GetFollowCursor()) << "nothing happens before the release";
    follow.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(follow.IsPushed());
    EXPECT_FALSE(Editor().GetSettings().GetFollowCursor());
    EXPECT_TRUE(Shown(header->GetFollowPair().First())) << "the follow-off button takes its place";
}

TEST_F(TimelineHeaderTest, TheStateListenerDrivesAnImageButton)
{
    CCustomButtonEx button(349, 356, 310);
    CATLControlStateListener<CCustomButtonEx> listener(button, 7);
    listener.Enable(false); // no window yet: nothing to do
    // Without a window the request is dropped and not kept for later, which the next check shows.
    listener.SetChecked(true);
    EXPECT_FALSE(button.IsPushed());
    ASSERT_TRUE(button.Create(parent.GetSafeHwnd(), 7, RECT{0, 0, 26, 20}));
    EXPECT_EQ(listener.GetControlId(), 7u);

    listener.SetChecked(true);
    EXPECT_TRUE(button.IsPushed()) << "the pressed look";
    listener.SetChecked(false);
    EXPECT_FALSE(button.IsPushed());

    ::SetFocus(button.m_hWnd);
    // The focus must really be on the button beforehand, or the check after disabling could pass
    // without the focus having been handed over.
    ASSERT_EQ(::GetFocus(), button.m_hWnd);
    listener.Enable(false);
    EXPECT_FALSE(Enabled(button));
    EXPECT_EQ(::GetFocus(), parent.GetSafeHwnd()) << "a disabled button gives the focus to its parent";
    listener.Enable(true);
    EXPECT_TRUE(Enabled(button));

    listener.Show(false);
    EXPECT_FALSE(Shown(button));
    listener.Show(true);
    EXPECT_TRUE(Shown(button));
}

TEST_F(TimelineHeaderTest, MuteButtonsFollowTheTracksAndTheRowsShown)
{
    MakeHeader();
    CDoubleCustomButtonEx& audioPair = header->GetAudioMutePair();
    EXPECT_FALSE(Enabled(audioPair.First()));
    EXPECT_FALSE(Enabled(audioPair.Second()));
    EXPECT_FALSE(Enabled(header->GetVideoMutePair().First()));
    ImportAudio();
    EXPECT_TRUE(Enabled(audioPair.First())) << "the import's event enables the audio pair";
    EXPECT_TRUE(Enabled(audioPair.Second()));
    EXPECT_FALSE(Enabled(header->GetVideoMutePair().First()));

    Click(CPresentationTimelineHeader::kMuteAudioId);
    EXPECT_EQ(playback->audioVolume, 0.0);
    EXPECT_FALSE(Shown(audioPair.First()));
    EXPECT_TRUE(Shown(audioPair.Second())) << "the unmute button takes its place";
    EXPECT_EQ(link.repaints, 1);
    Click(CPresentationTimelineHeader::kUnmuteAudioId);
    EXPECT_EQ(playback->audioVolume, 1.0);
    EXPECT_TRUE(Shown(audioPair.First()));
    // There is no video track and the video pair is disabled, yet the command still acts, and it
    // leaves the audio volume alone.
    Click(CPresentationTimelineHeader::kMuteVideoId);
    EXPECT_EQ(playback->videoVolume, 0.0);
    EXPECT_EQ(playback->audioVolume, 1.0);

    header->DestroyWindow();
    header.reset();
    // Changed while no header exists, so the new header has to read the setting when it is created
    // and cannot rely on a change event.
    Editor().GetSettings().SetShowAudio(false);
    MakeHeader();
    EXPECT_FALSE(Shown(header->GetAudioMutePair().First()));
    EXPECT_FALSE(Shown(header->GetAudioMutePair().Second()));
    EXPECT_TRUE(Shown(header->GetVideoMutePair().First()));
}

TEST_F(TimelineHeaderTest, FollowShowsItsStateAndCentresTheCursorWhenTurnedOn)
{
    MakeHeader();
    CDoubleCustomButtonEx& follow = header->GetFollowPair();
    EXPECT_EQ(follow.GetState(), CDoubleCustomButtonEx::kSecond) << "follow is on at the start";
    Click(CPresentationTimelineHeader::kFollowId);
    EXPECT_FALSE(Editor().GetSettings().GetFollowCursor());
    EXPECT_EQ(follow.GetState(), CDoubleCustomButtonEx::kFirst);
    EXPECT_TRUE(Shown(follow.First()));
    EXPECT_FALSE(Shown(follow.Second()));
    // Turning follow off must not move the view; -1 means that no scroll was asked for.
    EXPECT_EQ(view.scrolledTo, -1);

    Editor().GetPresentationCursor().SetPosition(30000); // past the view's 0 .. 16000
    Click(CPresentationTimelineHeader::kFollowId);
    EXPECT_TRUE(Editor().GetSettings().GetFollowCursor());
    EXPECT_EQ(follow.GetState(), CDoubleCustomButtonEx::kSecond);
    EXPECT_EQ(view.scrolledTo, 30000);
    // Mode 2 puts the time in the middle of the view.
    EXPECT_EQ(view.scrollMode, 2);
    EXPECT_TRUE(view.clamped);
    EXPECT_EQ(view.invalidated, 1);

    // Switched off elsewhere (a zoom), the pair follows too.
    Editor().GetSettings().SetFollowCursor(false);
    EXPECT_EQ(follow.GetState(), CDoubleCustomButtonEx::kFirst);
}

TEST_F(TimelineHeaderTest, NextAnimationAndNextSlideToolsFollowTheControllerAndAct)
{
    MakeHeader();
    // The cursor at 0: a slide's start allows neither.
    EXPECT_FALSE(Enabled(header->GetNextAnimationButton()));
    EXPECT_FALSE(Enabled(header->GetNextSlideButton()));
    Editor().GetPresentationCursor().SetPosition(15000); // slide 1's first step (11000 .. 20000)
    // Here the controller is told to work out the enabled states again for the moved cursor, and
    // it passes them on to the header's tools.
    slides->UpdateControlsState(true);
    EXPECT_TRUE(Enabled(header->GetNextAnimationButton()));
    EXPECT_TRUE(Enabled(header->GetNextSlideButton()));
    // The picture: follow on, both next tools enabled, the mute tools greyed without tracks.
    RedrawWindow(parent.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The redraw above paints at once, children included, so the surface is complete when it is
    // saved.
    EXPECT_TRUE(win32::SaveWindowSurfacePng(parent.GetSafeHwnd(), "timeline-header.png"));

    // Counted beforehand, because each tool must add exactly one undoable command to whatever is
    // already there.
    const std::size_t before = Editor().GetCommands().GetUndoCount();
    // The next step is pulled back to the cursor: step 1 started at 20000, where the first one
    // ended, and now starts at 15000.
    Click(CPresentationTimelineHeader::kNextAnimationId);
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), before + 1);
    EXPECT_EQ(Editor().GetPresentation()->GetSlides()->GetSlide(1).GetAnimationSteps().GetStep(1).GetStartTime(),
              15000u);
    EXPECT_FALSE(Enabled(header->GetNextAnimationButton())) << "the cursor is now at a step's start";
    Click(CPresentationTimelineHeader::kNextSlideId);
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), before + 2);
    // The slide is cut at the cursor, so its end is now 15000 as well.
    EXPECT_EQ(Editor().GetPresentation()->GetSlides()->GetSlide(1).GetEndTime(), 15000u);
}

TEST_F(TimelineHeaderTest, ItsSubscriptionsGoWithIt)
{
    MakeHeader();
    header->DestroyWindow();
    // The controller, settings and editor live on and raise their events below, one for each kind
    // of subscription the header holds.
    header.reset();
    // Reaching a destroyed header would be caught by the sanitizer.
    ImportAudio();
    Editor().GetSettings().SetFollowCursor(false);
    slides->UpdateControlsState(true);
}

} // namespace
} // namespace libtamberly::test
