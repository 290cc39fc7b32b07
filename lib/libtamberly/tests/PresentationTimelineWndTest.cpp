// The timeline window: which row gets the mouse, when the presentation cursor
// moves and how the view follows it, the delete-clips command and the
// messages that rebuild one track row. The track rows are fakes here.

#include "EditorFixture.h"
#include "FakeTimelineRows.h"

#include <libtamberly/ControlsStateDispatcher.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/EventDispatcherImpl.h>
#include <libtamberly/ICommand.h>
#include <libtamberly/ICursorMover.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/MainWindow.h>
#include <libtamberly/PresentationTimelineWnd.h>
#include <libtamberly/ProgramCursor.h>
#include <libtamberly/Settings.h>
#include <libtamberly/TimelineController.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>

#include <mfc/geometry.h>
#include <mfc/wnd.h>

#include <win32/clock.h>
#include <win32/cursor.h>
#include <win32/input.h>
#include <win32/message_loop.h>
#include <win32/scroll_bar.h>
#include <win32/surface.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace libtamberly {
namespace {

/// A track row that records what the window asks of it.
class CFakeRow : public test::CFakeRows {
public:
    // The fixture passes one log to both rows, so the entries also show the order in which the
    // window spoke to them.
    CFakeRow(std::vector<std::string>& log, std::string name, bool video)
        : log_(log), name_(std::move(name)), video_(video)
    {
    }

    void OnMouseLeave() override { Log("leave"); }
    void ClearSelection() override { Log("clear"); }
    // The window's y minus this top is the y a row is given. With the audio row shown, y 80
    // reaches the audio row as 80 - 65 = 15, and y 150 reaches the video row as 150 - 105 = 45.
    // With it hidden, the video row moves up to 65.
    int GetTop() const override { return video_ && controller::GetSettings().GetShowAudio() ? 105 : 65; }
    void OnKillFocus() override { Log("kill focus"); }
    void OnLocalMouseMove(UINT, const POINT& point) override { Log("move " + std::to_string(point.y)); }
    bool OnLocalLButtonDown(UINT, const POINT& point) override
    {
        Log("down " + std::to_string(point.y));
        return takePress;
    }
    // The result tells the window whether the row used the release. With `takeRelease` false the
    // window goes on to move the presentation cursor, even though the row took the press before.
    bool OnLocalLButtonUp(UINT, const POINT&) override
    {
        Log("up");
        return takeRelease;
    }
    void Reset() override { Log("reset"); }
    void Update() override { Log("update"); }
    std::size_t GetSelectedCount() const override { return selected.size(); }
    std::vector<libpresentation::media::IMediaTrack*> GetSelectedTracks() const override { return selected; }

    bool takePress = true;
    bool takeRelease = true;
    // Plain pointers into the controller's track list, not owned here. A test sets them anew after
    // a deletion, since the earlier ones name tracks that have left the list.
    std::vector<libpresentation::media::IMediaTrack*> selected;

private:
    void Log(const std::string& what) { log_.push_back(name_ + " " + what); }

    std::vector<std::string>& log_;
    std::string name_;
    bool video_;
};

/// Moves the presentation cursor at once and tells its listeners the target.
class CFakeCursorMover : public CEventDispatcherImpl<ICursorMover, unsigned int> {
public:
    void Navigate(unsigned int, bool, bool) override {}
    // The target is stored before the listeners are told, so one that asks GetTarget() gets the
    // new value. The editor's cursor moves last: while Dispatch runs, it is still at its old
    // position.
    void MoveTo(std::uint32_t position, bool immediate, bool) override
    {
        moves.push_back(position);
        lastImmediate = immediate;
        target_ = position;
        Dispatch(position);
        controller::CEditor::Instance().GetPresentationCursor().SetPosition(position);
    }
    void MoveToSlide(unsigned int) override {}
    void SetLazy(bool) override {}
    std::uint32_t GetNavigationTarget(unsigned int) const override { return 0; }
    std::uint32_t GetTarget() const override { return target_; }

    std::vector<std::uint32_t> moves;
    bool lastImmediate = false;

private:
    std::uint32_t target_ = 0;
};

/// Records what the delete-clips control is told.
class CRecordedControl : public IControlStateListener {
public:
    unsigned int GetControlId() const override { return CControlsStateDispatcher::kDeleteClipsControlId; }
    void Enable(bool enable) override { enabled.push_back(enable); }
    void SetChecked(bool) override {}
    void Show(bool) override {}
    // One entry for each notification, so `back()` is the state the control was left in.
    std::vector<bool> enabled;
};

// Builds a real timeline window over two fake rows and a fake cursor mover. The tests send it
// mouse and window messages, then read the shared log, the editor's cursor or the painted picture.
class PresentationTimelineWndTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        test::CEditorTest::SetUp();
        TakeOverThreeSlides(); // 0 .. 35 s
        // The window asks this factory for its rows and owns what it returns. The fixture keeps
        // only plain pointers, told apart by the `video` flag, which are good for as long as the
        // window keeps the rows.
        window = std::make_unique<CPresentationTimelineWnd>(
            &mover, [this](CPresentationTimelineWnd&, bool video) -> std::unique_ptr<ITracksVizualizer> {
                auto row = std::make_unique<CFakeRow>(log, video ? "video" : "audio", video);
                (video ? videoRow : audioRow) = row.get();
                return row;
            });
        ASSERT_TRUE(parent.CreateEx(0, nullptr, L"Pane", WS_POPUP | WS_VISIBLE, CRect(0, 0, 700, 300), nullptr, 0));
        ASSERT_TRUE(window->Create(&parent, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_HSCROLL));
        window->MoveWindow(0, 0, 700, 290);
        window->LoadPresentation();
        // Drops whatever creating, sizing and loading made the rows log, so that each test
        // compares only its own messages.
        log.clear();
    }
    void TearDown() override
    {
        // The child goes before its parent, and the window object before the base fixture takes
        // down the editor it works with.
        window->DestroyWindow();
        window.reset();
        parent.DestroyWindow();
        test::CEditorTest::TearDown();
    }
    // Depends on the zoom and scroll position of the moment, so a value kept by a test holds only
    // while the view stays put.
    int CursorX() const { return window->GetUtils().XAtTime(static_cast<int>(Cursor())); }
    std::uint32_t Cursor() const { return controller::CEditor::Instance().GetPresentationCursor().GetPosition(); }
    // SendMessage returns after the window has handled the message, so results can be checked on
    // the next line. The coordinates are client pixels, x in the low word and y in the high word.
    void Press(int x, int y, UINT flags = MK_LBUTTON) { window->SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(x, y)); }
    void Move(int x, int y, UINT flags = MK_LBUTTON) { window->SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(x, y)); }
    void Release(int x, int y, UINT flags = 0) { window->SendMessage(WM_LBUTTONUP, flags, MAKELPARAM(x, y)); }
    void Click(int x, int y)
    {
        Press(x, y);
        Release(x, y);
    }
    bool NeedsPaint() const
    {
        RECT rect{};
        // FALSE asks for no background erase. The query leaves the update region as it is, so
        // asking does not change the answer.
        return GetUpdateRect(*window, &rect, FALSE) != FALSE;
    }
    // Changes the key state of this thread, where the high bit (0x80) means the key is down. A key
    // of 0 only touches entry 0, which is no virtual key, so the table of clicks can pass it for
    // "none".
    void HoldKey(int key, bool down)
    {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[key] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }

    /// The colour of a pixel of the window's picture.
    COLORREF PixelAt(int x, int y) const
    {
        const win32::SurfaceView surface = win32::GetWindowSurface(*window);
        // Four bytes a pixel in the order blue, green, red, so the indices run backwards to fill
        // RGB(). Rows are `stride` bytes apart.
        const BYTE* pixel = surface.pixels + y * surface.stride + x * 4;
        return RGB(pixel[2], pixel[1], pixel[0]);
    }

    // The clock precedes the ScopedClock that refers to it. Members are destroyed in reverse
    // order, so the window, declared last, goes before the mover it holds a pointer to.
    win32::ManualClock clock;
    win32::ScopedClock scopedClock{clock};
    std::vector<std::string> log;
    CFakeCursorMover mover;
    CFakeRow* audioRow = nullptr;
    CFakeRow* videoRow = nullptr;
    CWnd parent;
    std::unique_ptr<CPresentationTimelineWnd> window;
};

// Four pixels away the press belongs to the row under it, and three pixels away to the cursor
// line, even though the same row lies there.
TEST_F(PresentationTimelineWndTest, APressWithinThreePixelsOfTheCursorLineDragsTheCursor)
{
    mover.MoveTo(10000, true, false);
    const int x = CursorX();
    Press(x - 4, 80);
    EXPECT_EQ(log, (std::vector<std::string>{"audio down 15", "video clear"})) << "4 pixels off: the row's press";
    Release(x - 4, 80);
    // The release logged entries of its own. They have to go before the drag, which is expected to
    // log nothing.
    log.clear();

    Press(x - 3, 80);
    Move(x + 100, 80);
    Release(x + 100, 80);
    EXPECT_TRUE(log.empty()) << "3 pixels off: the cursor's drag, no row sees it";
    // The cursor ends at the time under the pointer. The 3 pixels between the line and the place
    // where it was grabbed are not added.
    EXPECT_EQ(Cursor(), static_cast<std::uint32_t>(window->GetUtils().TimeAtX(x + 100)));
}

TEST_F(PresentationTimelineWndTest, AClickMovesTheCursorUnlessARowTakesItOrAModifierIsHeld)
{
    const std::uint32_t at300 = static_cast<std::uint32_t>(window->GetUtils().TimeAtX(300));
    struct SCase {
        const char* what;
        int y;
        int key; // held during the release, 0 for none
        bool moves;
    };
    // The audio row still takes the press but declines the release, which is what the case at y 80
    // needs.
    audioRow->takeRelease = false;
    const SCase cases[] = {
        {"a plain click in the slides row", 45, 0, true},
        {"a Ctrl-click in the slides row", 45, VK_CONTROL, false},
        {"a Shift-click in the slides row", 45, VK_SHIFT, false},
        {"a click on the ruler", 10, 0, false},
        {"a click on the ruler's band in the slides row", 33, 0, false},
        {"a click the audio row takes but does not release", 80, 0, true},
        {"a click below every row", 250, 0, true},
    };
    for (const auto& c : cases) {
        // A start away from the clicked time makes both outcomes visible: the cursor is either
        // still at 1000 or at the time under x 300.
        mover.MoveTo(1000, true, false);
        Press(300, c.y);
        // The key goes down after the press, so only the release can see it. Release() sends no
        // MK_ flags, which leaves the keyboard state as the one place where the modifier shows.
        HoldKey(c.key, true);
        Release(300, c.y);
        HoldKey(c.key, false);
        EXPECT_EQ(Cursor(), c.moves ? at300 : 1000u) << c.what;
    }
    // The same click at y 80 with the release taken: the row has used it up and the cursor stays
    // at 1000.
    audioRow->takeRelease = true;
    mover.MoveTo(1000, true, false);
    Click(300, 80);
    EXPECT_EQ(Cursor(), 1000u) << "a release the row takes";
}

// Press and release each clear the selection of the rows they do not belong to. In the slides row
// at y 45 that is both rows, hence two pairs of clears for one click. The ruler at y 10 clears
// nothing.
TEST_F(PresentationTimelineWndTest, PressesClearTheOtherRowsSelection)
{
    struct SCase {
        int y;
        std::vector<std::string> log;
    };
    const SCase cases[] = {
        {10, {}},
        {45, {"audio clear", "video clear", "audio clear", "video clear"}},
        {80, {"audio down 15", "video clear", "audio up", "video clear"}},
        {150, {"video down 45", "audio clear", "video up", "audio clear"}},
    };
    for (const auto& c : cases) {
        mover.MoveTo(0, true, false); // the cursor line away from the clicks
        // Must follow the cursor move, so that neither the move nor the case before it leaves
        // entries in the compared log.
        log.clear();
        Click(400, c.y);
        EXPECT_EQ(log, c.log) << "y " << c.y;
    }
}

// The video row covers y 65 to 174: 174 is its local y 109, and 175 is below it. That last click
// reaches no row and leaves one pair of clears, where a click in the slides row leaves two. The
// hidden audio row is still told to clear.
TEST_F(PresentationTimelineWndTest, WithTheAudioRowHiddenTheVideoRowStartsAt65)
{
    Editor().GetSettings().SetShowAudio(false);
    Press(400, 66);
    Release(400, 66);
    Press(400, 174);
    Release(400, 174);
    Press(400, 175);
    Release(400, 175);
    EXPECT_EQ(log, (std::vector<std::string>{"video down 1", "audio clear", "video up", "audio clear", "video down 109",
                                             "audio clear", "video up", "audio clear", "audio clear", "video clear"}));
}

TEST_F(PresentationTimelineWndTest, AMoveToTheLastSeenPointIsIgnored)
{
    // No button is held, so this is a hover. UpdateWindow then paints at once and empties the
    // update region, without which the next check could not tell a new paint request from the old
    // one.
    Move(400, 80, 0);
    window->UpdateWindow();
    ASSERT_FALSE(NeedsPaint());
    log.clear();
    // Windows can send WM_MOUSEMOVE without the pointer having moved. Such a repeat must cause
    // neither a repaint nor a call to the row.
    Move(400, 80, 0);
    EXPECT_FALSE(NeedsPaint());
    EXPECT_TRUE(log.empty());
    Move(401, 80, 0);
    EXPECT_TRUE(NeedsPaint());
    EXPECT_EQ(log, (std::vector<std::string>{"audio move 15"}));
}

// Going from one row to the other tells the old row before the new one. The cursor line does not
// count as part of the row it crosses, so pointing at it leaves the video row as well. A row can
// be told to leave twice running, as the last two entries show.
TEST_F(PresentationTimelineWndTest, TheHoveredRowIsToldWhenThePointerLeavesIt)
{
    // Puts the cursor line far from x 100, so that the first two moves land on the rows
    // themselves.
    mover.MoveTo(30000, true, false);
    Move(100, 80, 0);
    Move(100, 150, 0);
    Move(CursorX() + 2, 150, 0); // on the cursor line
    window->SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(
        log, (std::vector<std::string>{"audio move 15", "audio leave", "video move 45", "video leave", "video leave"}));
}

// The row is asked to update, not to reset, and the other row hears nothing.
TEST_F(PresentationTimelineWndTest, TrackMessagesRebuildOnlyTheirRow)
{
    window->SendMessage(WM_AUDIO_TRACKS_CHANGED);
    EXPECT_EQ(log, (std::vector<std::string>{"audio update"}));
    log.clear();
    window->SendMessage(WM_VIDEO_TRACKS_CHANGED);
    EXPECT_EQ(log, (std::vector<std::string>{"video update"}));
}

TEST_F(PresentationTimelineWndTest, DeletingSelectedClipsIsOneUndoStep)
{
    // Three clips of 2 s are added, starting at 0, 5 and 12 s. The first and the last are selected
    // in the audio row and the middle one in the video row.
    auto tracks = Editor().GetTimelineController().GetAudioTracks();
    for (std::uint32_t start : {0u, 5000u, 12000u})
        tracks->Add(boost::make_shared<libpresentation::media::CAudioTrack>(L"a.wav", start, 2000, 0, 0, 1, 44100));
    auto control = boost::make_shared<CRecordedControl>();
    // The dispatcher is one shared instance that outlives the test, so the listener is taken out
    // again at the end.
    CControlsStateDispatcher::Instance().AddListener(control);

    audioRow->selected = {tracks->GetTrack(0), tracks->GetTrack(2)};
    videoRow->selected = {tracks->GetTrack(1)}; // never deleted while audio is selected
    // Setting `selected` sends the window no message. The click makes it look at the rows again
    // and tell the control.
    Click(400, 80);
    EXPECT_EQ(control->enabled.back(), true);
    window->DeleteSelectedClips();
    auto& commands = Editor().GetCommands();
    // Two clips went but there is one command to undo. The clip left over is the one that the
    // video row had selected.
    ASSERT_EQ(commands.GetUndoCount(), 1u);
    EXPECT_EQ(commands.GetUndoCommand(0)->GetDescription(), L"Delete Audio Clips");
    EXPECT_EQ(tracks->GetCount(), 1u);

    audioRow->selected = {tracks->GetTrack(0)};
    window->DeleteSelectedClips();
    ASSERT_EQ(commands.GetUndoCount(), 2u);
    // Index 0 is the newest command. One clip gets a description of its own, different from the
    // one for several.
    EXPECT_EQ(commands.GetUndoCommand(0)->GetDescription(), Translate(L"TQ_CMD_DESCR_DELETE_AUDIO_TRACK"));

    audioRow->selected.clear();
    videoRow->selected.clear();
    window->DeleteSelectedClips();
    EXPECT_EQ(commands.GetUndoCount(), 2u) << "nothing selected, nothing deleted";
    // With both selections empty, the next click turns the control off again.
    Click(400, 80);
    EXPECT_EQ(control->enabled.back(), false);
    CControlsStateDispatcher::Instance().RemoveListener(control.get());
}

// In state 2 the view jumps once the cursor is outside it, but only with the follow option on. In
// state 3 it centres on the cursor.
TEST_F(PresentationTimelineWndTest, ThePlaybackCursorLeavingTheViewScrollsTheViewToIt)
{
    window->ZoomToRange(0, 5000);
    // Position 20000 has to be outside the view, otherwise the cursor would not leave it and
    // nothing would scroll.
    ASSERT_LT(window->GetViewEnd(), 20000u);
    Editor().GetSettings().SetFollowCursor(true); // zooming by hand stops following
    Editor().GetState().Set(2);
    Editor().GetPresentationCursor().SetPosition(20000);
    // The scale is milliseconds per pixel. At 8 ms a pixel, for example, the view would start at
    // 20000 - 400 = 19600.
    EXPECT_EQ(window->GetViewStart(), 20000 - 50 * window->GetScale()) << "50 pixels from the left edge";

    Editor().GetSettings().SetFollowCursor(false);
    const std::uint32_t start = window->GetViewStart();
    Editor().GetPresentationCursor().SetPosition(26000);
    EXPECT_EQ(window->GetViewStart(), start) << "not followed with the option off";

    Editor().GetState().Set(3); // paused: the view centres on the cursor
    // The follow option is still off here, so the centring does not depend on it. Half the view's
    // length lies to the left of 26000.
    EXPECT_EQ(window->GetViewStart(), 26000 - (window->GetViewEnd() - window->GetViewStart()) / 2);
    Editor().GetState().Set(0);
}

// SetUp has already created the window, so the first check sees the option as creation left it.
TEST_F(PresentationTimelineWndTest, CreatingTheWindowKeepsTheFollowOptionAndDestroyingItStopsFollowing)
{
    EXPECT_TRUE(Editor().GetSettings().GetFollowCursor());
    window->ZoomToRange(0, 5000);
    window->DestroyWindow();
    mover.MoveTo(30000, true, false); // no window to follow it any more
    // The object outlives its window handle, so its view can still be read. It stays at the zoomed
    // start of 0 although the cursor went to 30000.
    EXPECT_EQ(window->GetViewStart(), 0u);
}

TEST_F(PresentationTimelineWndTest, HoveringTheSlidesRowShowsTheSlidesTimes)
{
    window->UpdateWindow(); // the paint places the slides tool
    POINT screen{400, 45}; // 8 s, in the first slide
    window->ClientToScreen(&screen);
    // The pointer really is put where the message says it is, so both give the same screen point.
    SetCursorPos(screen.x, screen.y);
    MSG move{*window, WM_MOUSEMOVE, 0, MAKELPARAM(400, 45), 0, screen};
    // No message loop fetches this message, so the test makes the call that a loop would make
    // before dispatching it.
    window->PreTranslateMessage(&move);
    // The delay before the tip passes on the manual clock, and pumping delivers the messages that
    // became due, so the test does not really wait a second.
    win32::AdvanceAndPump(clock, 1000);
    CTimelineTooltip* tip = window->GetTooltipHolder().GetHoverTooltip();
    ASSERT_TRUE(tip->IsWindowVisible());
    CString text;
    tip->GetWindowText(text);
    EXPECT_EQ(std::wstring(text.GetString()), L"Duration: 10.0\nStart: 0.0\nEnd: 10.0");
    EXPECT_EQ(std::wstring(tip->GetDescription().GetString()).substr(0, 3), L"1. ");
}

// A boundary can be hit one pixel to its left. The click then gives the boundary's exact time, not
// the time under that pixel, and the tip describes the same boundary.
TEST_F(PresentationTimelineWndTest, AClickOnASlidesBoundarySnapsTheCursorAndItsTipNamesIt)
{
    window->SetZoomLevel(0, 1);
    const CTracksVizualizerUtils& utils = window->GetUtils();
    struct SCase {
        const char* what;
        std::uint32_t boundary;
        std::wstring tip;
    };
    // The second slide runs from 10 to 30 s, and its transition ends at 11 s. Pointing at the
    // transition's end gives the whole slide's times, while a step inside the slide gives only its
    // start.
    const SCase cases[] = {
        {"the first slide's end", 10000, L"Duration: 10.0\nStart: 0.0\nEnd: 10.0"},
        {"the second slide's transition end", 11000, L"Duration: 20.0\nStart: 10.0\nEnd: 30.0"},
        {"the second slide's second step", 20000, L"Start: 20.0"},
    };
    for (const auto& c : cases) {
        const int x = utils.XAtTime(static_cast<int>(c.boundary)) - 1; // boundaries are held from their left
        std::wstring text;
        std::wstring description;
        // Asks for the text directly, without hovering or waiting for the tip to appear.
        EXPECT_TRUE(window->GetTooltipHolder().GetTipText(window->GetTooltipHolder().GetSlidesToolId(), POINT{x, 45},
                                                          text, description));
        EXPECT_EQ(text, c.tip) << c.what;
        // 34 s is clear of the three boundaries, so the click cannot grab the cursor line, and a
        // click without effect would show.
        mover.MoveTo(34000, true, false);
        Click(x, 45);
        EXPECT_EQ(Cursor(), c.boundary) << c.what;
    }
}

// The cursor line wins over the row it crosses, 3 pixels off included, but not over the scroll
// bar. Where a row sets no cursor, the window falls back to the arrow.
TEST_F(PresentationTimelineWndTest, TheMouseCursorShowsWhatAPressWouldDo)
{
    mover.MoveTo(10000, true, false);
    RECT windowRect{};
    window->GetWindowRect(&windowRect);
    struct SCase {
        const char* what;
        int x;
        int y; // client pixels; -1: on the scroll bar
        HCURSOR cursor;
    };
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    const SCase cases[] = {
        {"the ruler", 100, 10, LoadProgramCursor(423, IDC_HAND)},
        {"the cursor line", CursorX() + 3, 150, LoadProgramCursor(425, IDC_SIZEWE)},
        {"the scroll bar under the cursor line", CursorX(), -1, arrow},
        {"a row that sets none", 100, 80, arrow},
        {"below the rows", 100, 250, arrow},
    };
    for (const auto& c : cases) {
        POINT screen{c.x, c.y};
        window->ClientToScreen(&screen);
        // The window rectangle is in screen coordinates, so its bottom edge can be used directly.
        // Two pixels above it lies the horizontal scroll bar.
        if (c.y < 0)
            screen.y = windowRect.bottom - 2;
        // WM_SETCURSOR carries no position, so the pointer itself has to be in place before the
        // message is sent. The message says HTCLIENT even for the scroll bar case.
        SetCursorPos(screen.x, screen.y);
        // Removes the cursor of the case before, which could otherwise pass for the result of this
        // one.
        SetCursor(nullptr);
        EXPECT_TRUE(window->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(window->GetSafeHwnd()),
                                        MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        EXPECT_EQ(GetCursor(), c.cursor) << c.what;
    }
}

TEST(TimelineCursorsTest, TheTimelineCursorsAreTheProgramsOwnPictures)
{
    // Pan, cursor and edge drag, single and double bar, open and grabbing hand.
    for (UINT id : {105u, 425u, 315u, 424u, 423u, 328u}) {
        win32::CursorPicture picture;
        ASSERT_TRUE(win32::GetCursorPicture(LoadProgramCursor(id, IDC_ARROW), &picture)) << id;
        EXPECT_EQ(picture.width, 32) << id;
        EXPECT_EQ(picture.height, 32) << id;
        // The hot spot is on the drawing or right beside it.
        bool near = false;
        // Looks at up to 7 x 7 pixels around the hot spot, clipped to the picture. A hot spot at
        // (1, 16) gives x 0 to 4 and y 13 to 19. The top byte of a pixel is its alpha, and one
        // fully opaque pixel is enough.
        for (int y = std::max(0, picture.hotSpotY - 3); y <= std::min(31, picture.hotSpotY + 3); ++y)
            for (int x = std::max(0, picture.hotSpotX - 3); x <= std::min(31, picture.hotSpotX + 3); ++x)
                near = near || (picture.pixels[static_cast<size_t>(y) * 32 + x] >> 24) == 255;
        EXPECT_TRUE(near) << id;
    }
}

// The video row is told too, although the press went to the audio row.
TEST_F(PresentationTimelineWndTest, LosingTheFocusCancelsWhatEveryRowDoes)
{
    Press(400, 80);
    window->SendMessage(WM_KILLFOCUS);
    EXPECT_EQ(log, (std::vector<std::string>{"audio down 15", "video clear", "audio kill focus", "video kill focus"}));
}

TEST_F(PresentationTimelineWndTest, TheScrollBarIsInPixelsAndOffAtTheWholeView)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    window->SetZoomLevel(0, 1);
    window->GetScrollInfo(SB_HORZ, &info, SIF_ALL);
    EXPECT_EQ(info.nPos, 0);
    // A page as large as the range leaves nothing to scroll, which is how the bar is off.
    EXPECT_EQ(static_cast<int>(info.nPage), info.nMax) << "the whole timeline in one page";

    window->ZoomToRange(10000, 20000);
    window->GetScrollInfo(SB_HORZ, &info, SIF_ALL);
    const int scale = static_cast<int>(window->GetScale());
    // Start and end are divided by the scale one by one, and the fractions are dropped before
    // subtracting. At 15 ms a pixel, 10000 and 20000 give 666 and 1333, a page of 667, while 10000
    // / 15 would give 666.
    EXPECT_EQ(info.nPos, static_cast<int>(window->GetViewStart()) / scale);
    EXPECT_EQ(static_cast<int>(info.nPage),
              static_cast<int>(window->GetViewEnd()) / scale - static_cast<int>(window->GetViewStart()) / scale);
    EXPECT_EQ(info.nMax, static_cast<int>(window->GetScrollLimit()) / scale);
}

TEST_F(PresentationTimelineWndTest, CursorMarkersFollowTheEditorState)
{
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    // A COLORREF holds blue, green and red from the high byte down, so this is red DD with a
    // little green and blue.
    constexpr COLORREF kHead = 0x1717DD;
    constexpr COLORREF kTarget = 0x555555;
    mover.MoveTo(3000, true, false);
    const int cursorX = window->GetUtils().XAtTime(3000);
    // The recording in the table starts at 6000 and has run for 3000 ms, so its head is at 9000.
    const int headX = window->GetUtils().XAtTime(9000);
    struct SCase {
        unsigned int state;
        bool recorder;
        COLORREF atCursor;
        COLORREF atHead;
    };
    // State 0 draws the cursor black and state 8 draws it grey. State 4 draws no cursor, and the
    // head only once there is a recorder.
    const SCase cases[] = {
        {0, false, kBlack, RGB(255, 255, 255)},
        {8, false, kTarget, RGB(255, 255, 255)},
        {4, false, RGB(255, 255, 255), RGB(255, 255, 255)}, // no recorder yet: no markers
        {4, true, RGB(255, 255, 255), kHead},
    };
    for (const auto& c : cases) {
        record->recorder = c.recorder ? &record->running : nullptr;
        record->running.start = 6000;
        record->running.elapsed = 3000;
        Editor().GetState().Set(c.state);
        // Invalidates and paints before it returns, so the pixels read next belong to this case's
        // state.
        window->RedrawWindow();
        // y 240 is below both rows, where the markers stand on plain white.
        EXPECT_EQ(PixelAt(cursorX, 240), c.atCursor) << "state " << c.state;
        EXPECT_EQ(PixelAt(headX, 240), c.atHead) << "state " << c.state;
    }
    // The recorder pointer and the state go back to idle before the fixture is taken down.
    record->recorder = nullptr;
    Editor().GetState().Set(0);
}

} // namespace
} // namespace libtamberly
