// The texts of the timeline's tooltips and where their tools lie.

#include "EditorFixture.h"
#include "FakeTimelineView.h"

#include <libtamberly/Settings.h>
#include <libtamberly/TimelineTooltipHolder.h>
#include <libtamberly/TracksVizualizerUtils.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CVideoTrack.h>

#include <mfc/geometry.h>
#include <mfc/wnd.h>

#include <stdexcept>
#include <string>

namespace libtamberly {
namespace {

using libpresentation::media::CAudioTrack;
using libpresentation::media::CVideoTrack;

/// A track that is neither audio nor video.
class COtherTrack : public libpresentation::media::IMediaTrack {
public:
    // Fixed answers for an untrimmed track from 0 to 1000 ms, and setters that drop their
    // argument: only the type matters to the test that uses it.
    std::uint32_t GetStartTime() const override { return 0; }
    void SetStartTime(std::uint32_t) override {}
    std::uint32_t GetMediaDuration() const override { return 1000; }
    std::uint32_t GetTrimStart() const override { return 0; }
    void SetTrimStart(std::uint32_t) override {}
    std::uint32_t GetTrimEnd() const override { return 0; }
    void SetTrimEnd(std::uint32_t) override {}
    std::uint32_t GetDuration() const override { return 1000; }
    double GetVolume() const override { return 1.0; }
    void SetVolume(double) override {}
    std::wstring GetPath() const override { return L"other"; }
};

// Members are destroyed in reverse order, so the holder goes first, then the window, and the view
// outlives the utils that keep its address. Moving the view below the utils would reverse that.
class TimelineTooltipTest : public test::CEditorTest {
protected:
    // The order matters: the window must exist before the holder is created on it. The slides are
    // in place by then as well, so the tips can name them.
    void SetUp() override
    {
        test::CEditorTest::SetUp();
        TakeOverThreeSlides();
        ASSERT_TRUE(window.CreateEx(0, nullptr, L"Timeline", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 300), nullptr, 0));
        holder.Create(&window, nullptr, &utils);
    }
    void TearDown() override
    {
        window.DestroyWindow();
        test::CEditorTest::TearDown();
    }
    // Reads back the rectangle that the hover tooltip control holds for a tool, rather than one
    // the holder might remember. A tool is found by its window and id together, and cbSize has to
    // be set for the control to accept the structure. The info starts zeroed and the message's
    // result is not looked at, so an unknown id shows up as an empty rectangle.
    RECT ToolRect(UINT_PTR id)
    {
        TTTOOLINFOW info{};
        info.cbSize = sizeof(info);
        info.hwnd = window;
        info.uId = id;
        holder.GetHoverTooltip()->SendMessage(TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info));
        return info.rect;
    }

    test::CFakeTimelineView view{50, 0, 800, 35000}; // 50 ms per pixel from 0
    CTracksVizualizerUtils utils{&view};
    CWnd window;
    CTimelineTooltipHolder holder;
};

TEST_F(TimelineTooltipTest, ATrackTipGivesItsTimesWithTheSlidesTheyLieOn)
{
    // The two trims of 500 ms shorten the 9000 ms file to 8000 ms but leave the start alone: 25000
    // + 8000 = 33000.
    const CAudioTrack inside(L"Z:\\talks\\intro.wav", 25000, 9000, 500, 500, 1, 44100); // 25 .. 33 s
    const CAudioTrack after(L"Z:\\talks\\outro.wav", 36000, 2000, 0, 0, 1, 44100);
    const UINT_PTR first = holder.AddTool(&inside);
    const UINT_PTR second = holder.AddTool(&after);
    std::wstring text;
    std::wstring description;
    // x 0 stands for time 0, which is outside both tracks: a track's tip is built from the track,
    // not from the pointer's time.
    ASSERT_TRUE(holder.GetTipText(first, POINT{0, 70}, text, description));
    EXPECT_EQ(text, L"Duration: 8.0\nStart: 25.0 (Slide 2)\nEnd: 33.0 (Slide 3)");
    EXPECT_EQ(description, L"intro.wav");
    ASSERT_TRUE(holder.GetTipText(second, POINT{0, 70}, text, description));
    EXPECT_EQ(text, L"Duration: 2.0\nStart: 36.0\nEnd: 38.0") << "past the last slide: no slide named";

    holder.RemoveTool(first);
    // A removed id is answered with false, not with the last text.
    EXPECT_FALSE(holder.GetTipText(first, POINT{0, 70}, text, description));
}

TEST_F(TimelineTooltipTest, ASlideTipGivesTheTimesOfTheSlideUnderThePointer)
{
    std::wstring text;
    std::wstring description;
    // Here the pointer does decide: 400 px at 50 ms each is 20000 ms, inside the second slide. The
    // view is 800 px wide and so reaches 40 s, beyond the last slide, which leaves room for the
    // miss at x 780.
    ASSERT_TRUE(holder.GetTipText(holder.GetSlidesToolId(), POINT{400, 40}, text, description)); // 20 s
    EXPECT_EQ(text, L"Duration: 20.0\nStart: 10.0\nEnd: 30.0");
    // Only the slide's number and its separator are compared, so the rest of the description is
    // left open.
    EXPECT_EQ(description.substr(0, 3), L"2. ");
    EXPECT_FALSE(holder.GetTipText(holder.GetSlidesToolId(), POINT{780, 40}, text, description))
        << "39 s lies on no slide";
}

TEST_F(TimelineTooltipTest, TrackToolsLieInTheirOwnRows)
{
    const CAudioTrack audio(L"a.wav", 0, 1000, 0, 0, 1, 44100);
    const CVideoTrack video(L"v.avi", 0, 1000, 0, 0, 320, 240, 1.0);
    const UINT_PTR audioTool = holder.AddTool(&audio);
    const UINT_PTR videoTool = holder.AddTool(&video);
    // Track rectangles are passed relative to their own row, and the holder adds the row's top.
    // The audio row starts at 65, giving 2 + 65 = 67. The video row starts 40 lower, giving 2 +
    // 105 = 107.
    holder.SetToolRect(audioTool, RECT{10, 2, 60, 38});
    holder.SetToolRect(videoTool, RECT{10, 2, 60, 108});
    EXPECT_EQ(ToolRect(audioTool).top, 67);
    EXPECT_EQ(ToolRect(videoTool).top, 107);
    Editor().GetSettings().SetShowAudio(false);
    // The rectangle is set again after the setting changes, because the row's top is added in
    // SetToolRect. Without the audio row the video row starts at 65.
    holder.SetToolRect(videoTool, RECT{10, 2, 60, 108});
    EXPECT_EQ(ToolRect(videoTool).top, 67) << "the video row moves up when the audio row is hidden";
    holder.SetToolRect(holder.GetSlidesToolId(), RECT{0, 1, 300, 34});
    // For the slides only left and right come from the argument. Top and bottom are the row's own
    // 30 and 65, not 1 and 34 moved by one common offset.
    EXPECT_EQ(CRect(ToolRect(holder.GetSlidesToolId())), CRect(0, 30, 300, 65));

    const COtherTrack other;
    const UINT_PTR otherTool = holder.AddTool(&other);
    // AddTool accepts any track. The kind is first needed when a row has to be chosen, so the
    // exception comes from here.
    EXPECT_THROW(holder.SetToolRect(otherTool, RECT{0, 0, 1, 1}), std::logic_error);
}

TEST_F(TimelineTooltipTest, TheTrackingTipKeepsRoomForItsTerminator)
{
    holder.SetMode(CTimelineTooltipHolder::kModeTracking);
    holder.ShowTrackingTip(std::wstring(100, L'x'), L"");
    // With room for 200 characters here, any shortening must come from the tooltip's side: 79
    // characters plus the terminator make 80.
    wchar_t buffer[200] = {};
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = window;
    // The tracking tool uses the window's own handle as its id, unlike the track tools, whose ids
    // come from AddTool.
    info.uId = reinterpret_cast<UINT_PTR>(window.GetSafeHwnd());
    info.lpszText = buffer;
    holder.GetTrackingTooltip()->SendMessage(TTM_GETTEXTW, 200, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(std::wstring(buffer), std::wstring(79, L'x'));
    EXPECT_TRUE(holder.GetTrackingTooltip()->IsWindowVisible()) << "shown once it has a text";
    EXPECT_FALSE(holder.GetHoverTooltip()->IsWindowVisible());
    holder.SetMode(CTimelineTooltipHolder::kModeHover);
    EXPECT_FALSE(holder.GetTrackingTooltip()->IsWindowVisible());
}

} // namespace
} // namespace libtamberly
