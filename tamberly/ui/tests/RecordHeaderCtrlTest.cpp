// The record strips of the timeline header: their buttons by state and device, and the blink while paused.

#include "DialogTestFixture.h"
#include "EditorFixture.h"
#include "SimulatedDevices.h"

#include <tamberly_ui/RecordHeaderCtrl.h>

#include <dvkutils/gdiplus.h>

#include <win32/button.h>
#include <win32/clock.h>
#include <win32/message.h>
#include <win32/message_loop.h>
#include <win32/surface.h>
#include <win32/window.h>

#include <memory>

namespace libtamberly {
namespace {

// Checks the audio and video record strips side by side, on a simulated machine with one
// microphone and no camera. The tests set the editor's state number and read the buttons and the
// time from both strips, which shows that each reacts only to its own recording. The blink runs on
// a manual clock, so time passes only when a test advances it. Both strips listen to the editor's
// state, so they are made after the editor is set up and released before it goes.
class RecordHeaderCtrlTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        test::CEditorTest::SetUp();
        // A microphone and no camera.
        devices_ = std::make_unique<testing::CSimulatedDevices>(std::vector<dshow::testing::SCamera>{},
                                                                std::vector<dshow::testing::SMicrophone>{{}});
        ASSERT_TRUE(parent_.CreateEx(0, L"Static", L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 120, 60), nullptr, 0));
        audioStrip_ = std::make_unique<CRecordHeaderCtrl>(CRecordHeaderCtrl::kAudio);
        videoStrip_ = std::make_unique<CRecordHeaderCtrl>(CRecordHeaderCtrl::kVideo);
        ASSERT_TRUE((*audioStrip_).Create(&parent_));
        ASSERT_TRUE((*videoStrip_).Create(&parent_));
        (*audioStrip_).Layout(CPoint(4, 4));
        (*videoStrip_).Layout(CPoint(4, 32));
    }
    void TearDown() override
    {
        // The reverse of the setup: the strips leave first, then their parent window, the
        // simulated devices and finally the editor.
        audioStrip_.reset();
        videoStrip_.reset();
        parent_.DestroyWindow();
        devices_.reset();
        test::CEditorTest::TearDown();
    }
    // Record and pause occupy the same place and are swapped by visibility, so a button counts as
    // usable only when it is both visible and enabled.
    static bool Usable(CRecordHeaderCtrl& strip, UINT id)
    {
        CCustomButtonEx& button = *strip.GetButton(id);
        return button.IsWindowVisible() && button.IsWindowEnabled();
    }

    // The buttons' pictures are GDI+ bitmaps.
    dvkutils::gdiplus_holder gdiplus_;
    // Declared before the scoped clock, which is constructed from it and must be destroyed first.
    win32::ManualClock clock_;
    win32::ScopedClock scopedClock_{clock_};
    std::unique_ptr<testing::CSimulatedDevices> devices_;
    CWnd parent_;
    // Made while the editor exists, as they listen to its state.
    std::unique_ptr<CRecordHeaderCtrl> audioStrip_, videoStrip_;
};

TEST_F(RecordHeaderCtrlTest, ButtonsFollowTheStateAndTheDevices)
{
    const struct {
        const char* name;
        // States 5 and 11 are both pauses but differ here. In 5 the record button is usable again
        // and serves to resume, while in 11 the strip offers nothing.
        unsigned int state;
        bool audioRecord, audioPause, audioStop, videoRecord, videoPause;
    } cases[] = {
        // No camera: the video strip cannot record.
        {"idle", 0, true, false, false, false, false},
        {"recording audio", 4, false, true, true, false, false},
        {"audio paused", 5, true, false, true, false, false},
        {"idle again", 0, true, false, false, false, false},
        {"a recording run prepared", 9, false, false, false, false, false},
        {"synchronised audio recording", 10, false, false, false, false, false},
        {"synchronised recording paused: the run's toolbar resumes", 11, false, false, false, false, false},
        {"a sync pass", 8, false, false, false, false, false},
    };
    // The state is not reset between rows, so the order matters: each row also tests the step from
    // the one before, such as 4 to 5 and then back to 0.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Editor().GetState().Set(row.state);
        EXPECT_EQ(Usable((*audioStrip_), (*audioStrip_).GetRecordId()), row.audioRecord);
        EXPECT_EQ(Usable((*audioStrip_), (*audioStrip_).GetPauseId()), row.audioPause);
        // Only the enabled state is read for stop. It has a place of its own and is not swapped
        // with another button.
        EXPECT_EQ(static_cast<bool>((*audioStrip_).GetButton((*audioStrip_).GetStopId())->IsWindowEnabled()),
                  row.audioStop);
        EXPECT_EQ(Usable((*videoStrip_), (*videoStrip_).GetRecordId()), row.videoRecord);
        EXPECT_EQ(Usable((*videoStrip_), (*videoStrip_).GetPauseId()), row.videoPause);
        if (row.state == 4)
            tamberly_ui_testing::SavePicture(parent_, "record-header-recording.png");
    }
}

TEST_F(RecordHeaderCtrlTest, PictureButtonsSideBySideWithTheirTips)
{
    CRecordHeaderCtrl& strip = *videoStrip_;
    // Gives a button's rectangle in the strip's client coordinates, so that the record button can
    // be expected exactly at 0, 0.
    const auto place = [&](UINT id) {
        CRect rect;
        strip.GetButton(id)->GetWindowRect(&rect);
        strip.ScreenToClient(&rect);
        return rect;
    };
    const CRect record = place(strip.GetRecordId()), pause = place(strip.GetPauseId()), stop = place(strip.GetStopId());
    const SIZE image = strip.GetButton(strip.GetRecordId())->GetImageSize();
    // An image that failed to load would have no size, and the rectangle comparison below would
    // then hold for an empty button as well.
    EXPECT_GT(image.cx, 0) << "the record picture is a resource";
    EXPECT_EQ(record, CRect(0, 0, image.cx, image.cy));
    EXPECT_EQ(pause, record) << "pause takes record's place";
    EXPECT_GT(stop.left, record.right);
    CRect client;
    strip.GetClientRect(&client);
    EXPECT_GT(client.right, stop.right) << "room for the time";
    // The strip is exactly as high as its picture, so buttons at the top edge fill it from top to
    // bottom.
    EXPECT_EQ(client.bottom, image.cy);
    const auto tip = [&](UINT id) {
        CCustomButtonEx& button = *strip.GetButton(id);
        return tamberly_ui_testing::ToolText(button.GetToolTip(), button);
    };
    EXPECT_EQ(tip(strip.GetRecordId()), L"Record video");
    EXPECT_EQ(tip(strip.GetPauseId()), L"Pause the video recording");
    EXPECT_EQ(tip(strip.GetStopId()), L"Stop the video recording");

    // The picture's rounded corner shows the strip's background, not the button's bare surface.
    CCustomButtonEx& stopButton = *strip.GetButton(strip.GetStopId());
    ::RedrawWindow(stopButton, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The redraw above paints before it returns, so the surface already holds the finished button
    // when its pixels are read.
    const win32::SurfaceView surface = win32::GetWindowSurface(stopButton);
    // A fatal check, as the next line reads through this pointer.
    ASSERT_NE(surface.pixels, nullptr);
    // Index 1 is the second byte of the first pixel, the one in the top left corner.
    EXPECT_GT(surface.pixels[1], 180) << "green of the corner pixel";
}

TEST_F(RecordHeaderCtrlTest, TheTimeBlinksEvery500MsWhilePausedAndStopsOnResume)
{
    Editor().GetState().Set(4);
    // The pause is entered from a running recording, as in real use, and the blinking starts from
    // a time that is visible.
    Editor().GetState().Set(5);
    ASSERT_TRUE((*audioStrip_).IsPaused());
    std::vector<bool> shown;
    for (int tick = 0; tick < 4; ++tick) {
        // Each step is exactly one blink period. The first hides the time and the second shows it,
        // so four steps end with it visible.
        win32::AdvanceAndPump(clock_, 500);
        shown.push_back((*audioStrip_).IsTimeShown());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE((*videoStrip_).IsTimeShown()) << "the video strip is not paused";

    win32::AdvanceAndPump(clock_, 500); // dark phase
    // Resumed on purpose while the time is hidden. The strip must bring it back and not leave it
    // dark for the whole recording.
    Editor().GetState().Set(4);
    EXPECT_FALSE((*audioStrip_).IsPaused()) << "resumed";
    EXPECT_TRUE((*audioStrip_).IsRecording());
    // One more period must not hide the time again, as it would if the blinking went on after the
    // resume.
    win32::AdvanceAndPump(clock_, 500);
    EXPECT_TRUE((*audioStrip_).IsTimeShown());
}

TEST_F(RecordHeaderCtrlTest, StopEndsTheRecordingThroughTheMediaController)
{
    Editor().GetState().Set(4);
    // Taken after the recording state is set, so that only calls caused by the button count.
    const int stops = calls.Count("media.Stop");
    CCustomButtonEx& stop = *(*audioStrip_).GetButton((*audioStrip_).GetStopId());
    // Sent to the strip, the button's parent, as a real click would be. SendMessage returns after
    // the handler has run, so the results can be checked at once.
    SendMessageW(*audioStrip_, WM_COMMAND, MAKEWPARAM((*audioStrip_).GetStopId(), BN_CLICKED),
                 reinterpret_cast<LPARAM>(stop.m_hWnd));
    EXPECT_EQ(calls.Count("media.Stop"), stops + 1);
    // The test does not set the state itself after the click. The strip leaves recording through
    // the stop it triggered.
    EXPECT_FALSE((*audioStrip_).IsRecording());
    EXPECT_TRUE((*audioStrip_).GetButton((*audioStrip_).GetRecordId())->IsWindowVisible());
}

} // namespace
} // namespace libtamberly
