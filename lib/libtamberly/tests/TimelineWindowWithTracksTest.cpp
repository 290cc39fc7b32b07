// The timeline window with its real rows over a presentation of five slides
// with transitions and animation steps, an audio and a video track: pictures
// at two zoom levels for a person to look at, and the rows when the
// presentation closes.

#include "EditorFixture.h"
#include "WavFixture.h"

#include <libtamberly/LazyPresentationCursorMover.h>
#include <libtamberly/PresentationTimelineWnd.h>
#include <libtamberly/TimelineController.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CVideoTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/IVideoTracks.h>

#include <mfc/geometry.h>
#include <mfc/wnd.h>

#include <win32/input.h>
#include <win32/message.h>
#include <win32/message_loop.h>
#include <win32/surface.h>
#include <win32/thread.h>

#include <boost/make_shared.hpp>

#include <chrono>
#include <memory>
#include <thread>

namespace libtamberly {
namespace {

// Builds the complete window on a real editor, presentation and media files, so that the tests go
// through the same painting and mouse handling as a user would.
class TimelineWindowWithTracksTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        test::CEditorTest::SetUp();
        application = ppt::CApplication::Create();
        CComPtr<ppt::CPresentation> presentation = application->Presentations().Add(folder.Path(L"five.pptx"));
        // Appends a slide and then titles the last one, so it relies on AddTimedSlide adding at
        // the end. A slide lasts its transition plus its steps: 1000 + 5000 + 3000 + 4000 = 13000
        // ms takes the second from 10 to 23 s.
        const auto add = [&](std::uint32_t transition, const std::vector<std::uint32_t>& steps,
                             const std::wstring& title) {
            AddTimedSlide(*presentation, transition, steps);
            presentation->Slide(presentation->Slides().size() - 1)
                .Shapes()
                .AddPlaceholder(PowerPoint::ppPlaceholderTitle, title);
        };
        add(0, {6000, 4000}, L"Welcome"); // 0 .. 10 s
        add(1000, {5000, 3000, 4000}, L"The plan for the year"); // 10 .. 23 s
        add(0, {8000}, L"Numbers"); // 23 .. 31 s
        add(2000, {3000, 3000, 3000, 3000}, L"Four steps to ship"); // 31 .. 45 s
        add(500, {7500}, L"Questions"); // 45 .. 53 s
        ASSERT_TRUE(Editor().SetPresentation(presentation, true));

        fixtures::SMatroskaSpec video;
        video.pictures = 250; // 10 s
        video.audio = false;
        fixtures::WriteMatroska(media.Path("camera.mkv"), video);
        auto& timeline = Editor().GetTimelineController();
        // The audio track covers 2 to 22 s and the video track 24 to 34 s. Both cross slide
        // boundaries, and they never overlap in time.
        timeline.GetAudioTracks()->Add(boost::make_shared<libpresentation::media::CAudioTrack>(
            Wav("voice.wav", 20000), 2000, 20000, 0, 0, 1, 8000));
        timeline.GetVideoTracks()->Add(boost::make_shared<libpresentation::media::CVideoTrack>(
            win32::FromLinuxPath(media.Path("camera.mkv")), 24000, 10000, 0, 0, 64, 48, 1.0));

        ASSERT_TRUE(parent.CreateEx(0, nullptr, L"Pane", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 240), nullptr, 0));
        mover = std::make_unique<CLazyPresentationCursorMover>();
        window = std::make_unique<CPresentationTimelineWnd>(mover.get());
        ASSERT_TRUE(window->Create(&parent, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_HSCROLL));
        window->MoveWindow(0, 0, 900, 240);
        window->LoadPresentation();
        // 16 s lies inside the second slide, so the cursor is drawn away from any slide's edge.
        Editor().GetPresentationCursor().SetPosition(16000);
    }
    // The timeline window was given the mover's bare pointer, so it is destroyed and freed before
    // the mover. It is also a child of the pane, which therefore goes after it.
    void TearDown() override
    {
        window->DestroyWindow();
        window.reset();
        mover.reset();
        parent.DestroyWindow();
        test::CEditorTest::TearDown();
    }
    std::wstring Wav(const std::string& name, int ms) { return fixtures::WriteMonoWav(media, name, ms); }
    /// Paints until the rows are complete (their waveforms and thumbnails
    /// computed): an incomplete paint asks the application thread for another
    /// (WM_USER+3). False when that never stopped within a few seconds.
    bool PaintUntilComplete()
    {
        constexpr UINT kRepaintSoon = WM_USER + 3;
        MSG message{};
        for (int i = 0; i < 200; ++i) {
            // Requests left by earlier paints are drained first, otherwise one of them would be
            // taken for a request of the paint below. The filter names a single message, so
            // everything else stays queued.
            while (PeekMessageW(&message, nullptr, kRepaintSoon, kRepaintSoon, PM_REMOVE)) {
            }
            // Paints before it returns, so a request from an incomplete paint is already queued
            // when the next line looks for it.
            window->RedrawWindow();
            if (!PeekMessageW(&message, nullptr, kRepaintSoon, kRepaintSoon, PM_NOREMOVE))
                return true;
            // Gives the worker threads time to finish. 200 rounds of 20 ms make about 4 s, plus
            // the time spent painting.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    void Save(const char* name)
    {
        // An expectation and not an assertion: the picture is written even if the rows never
        // became complete, so there is something to look at.
        EXPECT_TRUE(PaintUntilComplete());
        EXPECT_TRUE(win32::SaveWindowSurfacePng(*window, name));
    }

    fixtures::CTempFolder media;
    std::unique_ptr<CLazyPresentationCursorMover> mover;
    CWnd parent;
    std::unique_ptr<CPresentationTimelineWnd> window;
};

TEST_F(TimelineWindowWithTracksTest, FiveSlidesWithTracksAtTwoZoomLevels)
{
    // The coarsest level comes first. The range zoomed to afterwards, 8 to 26 s, takes in the ends
    // of both the first and the third slide and parts of both tracks, and has to raise the level
    // above 0.
    window->SetZoomLevel(0, 1);
    Save("timeline-window-whole.png");
    window->ZoomToRange(8000, 26000);
    EXPECT_GT(window->GetZoomLevel(), 0u);
    Save("timeline-window-zoomed.png");
}

TEST_F(TimelineWindowWithTracksTest, ClosingThePresentationLeavesEmptyRows)
{
    // 5 s is inside the audio track, which runs from 2 to 22 s, and y 80 is in the audio row. The
    // coordinates are the window's client coordinates.
    const int x = window->GetUtils().XAtTime(5000);
    window->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, 80));
    window->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 80));
    window->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, 80));
    ASSERT_TRUE(window->HasSelectedTracks()) << "the audio track is selected";

    // The waveform calculations read the tracks: they finish before the tracks go.
    ASSERT_TRUE(PaintUntilComplete());
    Editor().ClosePresentation();
    // Loading with no presentation open is what empties the rows and drops the selection.
    window->LoadPresentation();
    EXPECT_FALSE(window->HasSelectedTracks());
    // The same click as before must now find nothing to select. The pointer moves by one pixel, so
    // this is not a repeat of its last position.
    window->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x + 1, 80));
    window->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 80));
    window->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, 80));
    EXPECT_FALSE(window->HasSelectedTracks());
    window->RedrawWindow();
    EXPECT_EQ(window->GetDuration(), 0u);
}

} // namespace
} // namespace libtamberly
