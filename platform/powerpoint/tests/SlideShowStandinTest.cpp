// The stand-in's slide show as its callers use it: slides added and deleted
// for it, its settings, windows and view, from one thread and from two.

#include <powerpoint/standin.h>

#include <com/combase.h>

#include <win32/input.h>
#include <win32/message.h>
#include <win32/message_loop.h>
#include <win32/window.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace PowerPoint;

class CSlideShowStandinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Done before any object is made, and undone last in TearDown, so that COM outlives the
        // objects.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        application = ppt::CApplication::Create();
        presentation = application->AddPresentation();
        for (int i = 0; i < 2; ++i) {
            ppt::CSlide& slide = *presentation->AddSlide();
            // Two steps on the first slide, none on the second.
            if (i == 0) {
                ppt::CShape* shape = slide.Shapes().AddShape(L"Box", L"text");
                // Each effect is one click, so the first slide takes two calls of Next() before
                // the show moves on. The tests below count on this.
                slide.TimeLine().MainSequence().AddEffect(shape);
                slide.TimeLine().MainSequence().AddEffect(shape);
            }
        }
    }
    void TearDown() override
    {
        // The fixture's own reference goes first, then the collection's, then the application, and
        // COM is closed only once they have been let go.
        presentation.Release();
        application->Presentations().Clear();
        application.Release();
        CoUninitialize();
    }

    /// Runs the show; the view goes to `view`.
    HWND Run(CComPtr<SlideShowView>& view)
    {
        CComPtr<SlideShowSettings> settings;
        EXPECT_EQ(presentation->get_SlideShowSettings(&settings), S_OK);
        CComPtr<SlideShowWindow> window;
        EXPECT_EQ(settings->Run(&window), S_OK);
        LONG handle = 0;
        EXPECT_EQ(window->get_HWND(&handle), S_OK);
        EXPECT_EQ(window->get_View(&view), S_OK);
        // The object model hands out the window as a LONG. Going through LONG_PTR widens it to the
        // size of a pointer before the cast.
        return reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));
    }

    CComPtr<ppt::CApplication> application;
    CComPtr<ppt::CPresentation> presentation;
};

TEST_F(CSlideShowStandinTest, ABlankSlideIsAddedColouredAndDeleted)
{
    CComPtr<Slides> slides;
    ASSERT_EQ(presentation->get_Slides(&slides), S_OK);
    CComPtr<_Slide> added;
    // With two slides a new one can go to positions 1 to 3, so 4 is the first refused.
    EXPECT_EQ(slides->Add(4, ppLayoutBlank, &added), E_INVALIDARG);
    ASSERT_EQ(slides->Add(1, ppLayoutBlank, &added), S_OK);
    ASSERT_EQ(presentation->Slides().size(), 3u);
    // Position 1 in the interface is index 0 here. The smart pointer has to become a plain
    // interface pointer before it can be cast down to the class.
    EXPECT_EQ(&presentation->Slide(0), static_cast<ppt::CSlide*>(static_cast<_Slide*>(added)));

    CComPtr<ShapeRange> background;
    CComPtr<FillFormat> fill;
    CComPtr<ColorFormat> color;
    ASSERT_EQ(added->get_Background(&background), S_OK);
    ASSERT_EQ(background->get_Fill(&fill), S_OK);
    EXPECT_EQ(fill->Solid(), S_OK);
    ASSERT_EQ(fill->get_ForeColor(&color), S_OK);
    EXPECT_EQ(color->put_RGB(0x123456), S_OK);
    // The colour object writes through to the slide, although it was reached by way of the
    // background and its fill.
    EXPECT_EQ(presentation->Slide(0).background, 0x123456u);
    EXPECT_EQ(added->put_FollowMasterBackground(msoFalse), S_OK);
    EXPECT_EQ(added->put_DisplayMasterShapes(msoFalse), S_OK);
    EXPECT_EQ(presentation->Slide(0).displayMasterShapes, msoFalse);

    EXPECT_EQ(added->Delete(), S_OK);
    EXPECT_EQ(presentation->Slides().size(), 2u);
    EXPECT_EQ(added->Delete(), E_FAIL) << "a deleted slide belongs to no presentation";
    LONG rgb = 0;
    EXPECT_EQ(color->get_RGB(&rgb), S_OK) << "the colour outlives its slide";
}

TEST_F(CSlideShowStandinTest, AShowStepsThroughClicksAndSlidesWhileItRuns)
{
    CComPtr<SlideShowView> view;
    const HWND window = Run(view);
    ppt::CSlideShowView& show = *presentation->SlideShows().at(0);
    EXPECT_EQ(GetParent(window), show.Frame());
    LONG position = 0;
    EXPECT_EQ(view->get_CurrentShowPosition(&position), S_OK);
    EXPECT_EQ(position, 1);

    const struct {
        LONG position, click;
    } steps[] = {{1, 1}, {1, 2}, {2, 0}, {2, 0}};
    for (const auto& step : steps) {
        EXPECT_EQ(view->Next(), S_OK);
        EXPECT_EQ(show.Position(), step.position);
        EXPECT_EQ(show.ClickIndex(), step.click);
    }
    EXPECT_EQ(view->put_State(ppSlideShowPaused), S_OK);
    // Going back to slide 1 resets the clicks to 0, so the check below would see 1 if the paused
    // show advanced.
    EXPECT_EQ(view->GotoSlide(1, msoTrue), S_OK);
    EXPECT_EQ(view->Next(), S_OK);
    EXPECT_EQ(show.ClickIndex(), 0) << "a paused show does not advance";
    EXPECT_EQ(view->GotoSlide(3, msoTrue), E_INVALIDARG);

    // Set before Exit(), which in this version takes the frame down along with the show's window;
    // the next test has the other behaviour.
    application->SetVersion(L"12.0");
    EXPECT_EQ(view->Exit(), S_OK);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(show.Frame()));
    EXPECT_EQ(view->Next(), E_FAIL);
}

TEST_F(CSlideShowStandinTest, PowerPoint2010LeavesItsFrameUntilItIsClosed)
{
    CComPtr<SlideShowView> view;
    const HWND window = Run(view);
    // Fetched before the show ends, to follow the window itself afterwards.
    const HWND frame = presentation->SlideShows().at(0)->Frame();
    EXPECT_EQ(view->Exit(), S_OK);
    EXPECT_FALSE(IsWindow(window));
    ASSERT_TRUE(IsWindow(frame));
    // Sent, not posted, so the frame has handled it by the time the call returns.
    SendMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(presentation->SlideShows().at(0)->Log().back(), "WM_CLOSE");
}

TEST_F(CSlideShowStandinTest, AnotherThreadWaitsInsideTheShowUntilAClickArrives)
{
    CComPtr<SlideShowView> view;
    const HWND window = Run(view);
    ppt::CSlideShowView& show = *presentation->SlideShows().at(0);
    show.SetBlockUntilClick(true);
    // This call already takes the first click, so the other thread's call accounts for the second.
    EXPECT_EQ(view->Next(), S_OK) << "the windows' own thread never waits";
    // Starts as a failure, so S_OK can only come from the other thread.
    HRESULT advanced = E_FAIL;
    std::thread other([&] { advanced = view->Next(); });
    // The click is posted only once the thread is known to be waiting, so it arrives during the
    // wait and not before it.
    while (!show.IsWaitingForClick())
        std::this_thread::yield();
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    // Posting merely queues the message. The window belongs to this thread, so it must pump before
    // the click is delivered and the other thread can go on.
    win32::PumpUntilIdle();
    // Joined before `advanced` is read, since the other thread writes it.
    other.join();
    EXPECT_EQ(advanced, S_OK);
    EXPECT_EQ(show.ClickIndex(), 2);
}

} // namespace
