// The slide-show driver over the in-process PowerPoint's show: three slides
// with fade transitions, shown in a host window of the test.

#include <libtamberly/ISlideShow.h>
#include <libtamberly/SlideShowException.h>
#include <libtamberly/SlideShowTransitionDurations.h>

#include <powerpoint/standin.h>

#include <win32/message.h>
#include <win32/message_loop.h>
#include <win32/surface.h>
#include <win32/window.h>

#include <com/combase.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace libtamberly::slideshow;

// Kept as int so that they fit the vectors Effects() is compared with.
constexpr int kFade = PowerPoint::ppEffectFade;
constexpr int kDissolve = PowerPoint::ppEffectDissolve;

LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

// Each test gets a new application with three slides whose entries are fade, dissolve and fade,
// and a visible host window. The driver puts a black slide in front while a show runs, which
// shifts the indexes into the presentation by one.
class CSlideShowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        application = ppt::CApplication::Create();
        presentation = application->AddPresentation();
        const int effects[] = {kFade, kDissolve, kFade};
        for (int effect : effects) {
            ppt::CSlide& slide = *presentation->AddSlide();
            // ids grows at the end of each pass, so the titles count from "Slide 1".
            slide.Shapes().AddPlaceholder(PowerPoint::ppPlaceholderTitle, L"Slide " + std::to_wstring(ids.size() + 1));
            slide.Transition().entryEffect = static_cast<PowerPoint::PpEntryEffect>(effect);
            ppt::CShape* shape = slide.Shapes().AddShape(L"Box", L"text");
            // One animation per slide, so a show needs one Next to play it and another to leave
            // the slide.
            slide.TimeLine().MainSequence().AddEffect(shape);
            ids.push_back(slide.SlideID());
        }
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = HostProcedure;
        windowClass.lpszClassName = L"SlideShowTestHost";
        // The class is not unregistered between tests. In one process a later registration of the
        // name fails, and the window is made from the class already there.
        RegisterClassExW(&windowClass);
        host = CreateWindowExW(0, L"SlideShowTestHost", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 320, 240,
                               nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(host);
    }

    void TearDown() override
    {
        DestroyWindow(host);
        // The references are given up by hand because the CComPtr members would otherwise release
        // only in the fixture's destructor, which runs after CoUninitialize.
        presentation.Release();
        application->Presentations().Clear();
        application.Release();
        CoUninitialize();
    }

    // Usable only while a show runs, as the list is empty otherwise. A test that looks at the view
    // after the show has ended takes a CComPtr to it first.
    ppt::CSlideShowView& View() { return *presentation->SlideShows().at(0); }
    // The index counts from 0 and includes the black slide during a show, whereas the view's
    // Position() counts from 1.
    int Effect(std::size_t index) { return presentation->Slide(index).Transition().entryEffect; }
    std::vector<int> Effects()
    {
        std::vector<int> effects;
        for (std::size_t i = 0; i < presentation->Slides().size(); ++i)
            effects.push_back(Effect(i));
        return effects;
    }
    std::vector<LONG> Ids()
    {
        std::vector<LONG> result;
        for (const auto& slide : presentation->Slides().items)
            result.push_back(slide->SlideID());
        return result;
    }
    // The whole entry must be equal; part of one is not enough.
    static bool Logged(const ppt::CSlideShowView& view, const std::string& entry)
    {
        const std::vector<std::string> log = view.Log();
        return std::find(log.begin(), log.end(), entry) != log.end();
    }

    CComPtr<ppt::CApplication> application;
    CComPtr<ppt::CPresentation> presentation;
    std::vector<LONG> ids;
    HWND host = nullptr;
};

TEST_F(CSlideShowTest, StartingShowsTheFirstSlidePausedBehindABlackOneAndDestroyingPutsEverythingBack)
{
    ppt::CSlideShowSettings& settings = presentation->SlideShowSettings();
    boost::shared_ptr<ISlideShow> show = StartSlideShow(presentation, host, false);

    ASSERT_EQ(presentation->Slides().size(), 4u);
    ppt::CSlide& dummy = presentation->Slide(0);
    EXPECT_EQ(dummy.background, 0u);
    EXPECT_EQ(dummy.displayMasterShapes, PowerPoint::msoFalse);
    EXPECT_EQ(dummy.Shapes().size(), 0u);
    // Position 1 is the black slide, so 2 is the first slide of the presentation.
    EXPECT_EQ(View().Position(), 2);
    EXPECT_FALSE(View().IsRunning());
    EXPECT_FALSE(show->IsRunning());
    EXPECT_EQ(Effects(), (std::vector<int>{0, 0, kDissolve, kFade})) << "the first slide's entry is off";
    // The presentation keeps its own settings; the show ran with manual advance in a window.
    EXPECT_EQ(settings.advanceMode, PowerPoint::ppSlideShowUseSlideTimings);
    EXPECT_EQ(settings.showType, PowerPoint::ppShowTypeSpeaker);
    // One call sets manual advance for the show and the other puts the old mode back.
    EXPECT_EQ(settings.Calls("put_AdvanceMode"), 2);

    const HWND window = show->GetWindow();
    const HWND frame = View().Frame();
    EXPECT_EQ(GetParent(window), host);
    // Both bits must be set: the show's window sits inside the host as a child and, being
    // disabled, takes no mouse or keyboard input.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & (WS_CHILD | WS_DISABLED), WS_CHILD | WS_DISABLED);
    EXPECT_FALSE(IsWindowVisible(frame));
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, 320);
    // Pending messages are handled first, so that the windows have painted before the picture is
    // saved.
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(host, "slide_show_in_host.png"));

    // A reference of the test's own keeps the view alive after the show is destroyed, so its exit
    // state and log can still be read.
    CComPtr<ppt::CSlideShowView> view = &View();
    // Destroying the driver ends the show. The black slide goes, the first slide's fade returns,
    // and the show's windows are destroyed.
    show.reset();
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(Effects(), (std::vector<int>{kFade, kDissolve, kFade}));
    EXPECT_EQ(settings.advanceMode, PowerPoint::ppSlideShowUseSlideTimings);
    EXPECT_EQ(settings.showType, PowerPoint::ppShowTypeSpeaker);
    EXPECT_EQ(settings.showScrollbar, PowerPoint::msoTrue);
    EXPECT_TRUE(view->HasExited());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(frame));
    const std::vector<std::string> log = view->Log();
    EXPECT_EQ(log.back(), "WM_CLOSE") << "the default version is 14.0";
}

TEST_F(CSlideShowTest, OnlyPowerPoint2010IsSentWmCloseAfterTheShowEnds)
{
    const struct {
        const wchar_t* version;
        bool closed;
    } cases[] = {{L"12.0", false}, {L"14.0", true}, {L"15.0", false}};
    for (const auto& row : cases) {
        // Each version text is four characters long, hence the + 4. They are plain ASCII, so
        // copying them to char loses nothing.
        SCOPED_TRACE(std::string(row.version, row.version + 4));
        application->SetVersion(row.version);
        boost::shared_ptr<ISlideShow> show = StartSlideShow(presentation, host, false);
        CComPtr<ppt::CSlideShowView> view = &View();
        const HWND frame = view->Frame();
        show.reset();
        EXPECT_EQ(Logged(*view, "WM_CLOSE"), row.closed);
        // The frame has to be gone in all three versions, whether or not the message was sent.
        EXPECT_FALSE(IsWindow(frame));
    }
}

TEST_F(CSlideShowTest, WithoutAHostTheFrameIsMaximised)
{
    // With no host the show's window stays in PowerPoint's own frame, which is then what the user
    // sees.
    boost::shared_ptr<ISlideShow> show = StartSlideShow(presentation, nullptr, false);
    EXPECT_EQ(GetParent(show->GetWindow()), View().Frame());
    EXPECT_TRUE(IsZoomed(View().Frame()));
}

TEST_F(CSlideShowTest, PausedVisitsSwitchEntriesOffUntilARunningVisitPlaysThem)
{
    boost::shared_ptr<ISlideShow> show = StartSlideShow(presentation, host, false);
    // GotoSlide counts the presentation's own slides from 0 and leaves out the black one: 1 is the
    // second slide, at index 2 in Effects() and at position 3 in the view.
    show->GotoSlide(1);
    EXPECT_EQ(Effects(), (std::vector<int>{0, kFade, 0, kFade})) << "slide 1's entry is back once slide 2 shows";
    show->GotoSlide(2);
    EXPECT_EQ(View().Position(), 4);
    EXPECT_EQ(Effects(), (std::vector<int>{0, kFade, kDissolve, 0}));

    // Again on the same slide, now running: from the black slide, with its entry.
    show->Resume();
    // The view is already at position 4, so the driver goes to the black slide first and then
    // back, with the fade on again. The log gives the position and the entry effect of each jump.
    show->GotoSlide(2);
    show->Pause(); // waits for the view thread
    const std::vector<std::string> log = View().Log();
    // Fatal on failure, because size() - 3 would wrap around for a shorter log.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 3], "GotoSlide 1 0");
    EXPECT_EQ(log[log.size() - 2], "GotoSlide 4 " + std::to_string(kFade));
    EXPECT_EQ(log.back(), "State 2");
    EXPECT_EQ(Effects(), (std::vector<int>{0, kFade, kDissolve, kFade}));
}

TEST_F(CSlideShowTest, AHandOverClicksAShowThatWaitsInsidePowerPoint)
{
    boost::shared_ptr<ISlideShow> show = StartSlideShow(presentation, host, false);
    show->Resume();
    View().SetBlockUntilClick(true);
    show->Next();
    // Next returns before the view has finished, since the step runs on the view's thread. The
    // loop gives that step time to reach its wait, and only then does the missing click below mean
    // anything.
    while (!View().IsWaitingForClick())
        win32::PumpUntilIdle();
    EXPECT_FALSE(Logged(View(), "click"));
    show->Next(); // clicks the first one free
    show->Pause(); // and the second
    const std::vector<std::string> log = View().Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 2);
    // The show starts at position 2. The first Next plays that slide's only animation and the
    // second moves on to position 3, where no animation has been played yet.
    EXPECT_EQ(View().Position(), 3) << "one step of slide 1, then slide 2";
    EXPECT_EQ(View().ClickIndex(), 0);
    // Switched off so that the calls below do not stop and wait for a click.
    View().SetBlockUntilClick(false);

    // A paused show does not advance.
    show->Next();
    show->Pause();
    show->ShowDummySlide();
    // Index 0 is the first real slide even straight after the black one was shown, so the view is
    // at position 2.
    show->GotoSlide(0);
    EXPECT_EQ(View().Position(), 2);
}

TEST_F(CSlideShowTest, AFailedStepLeavesThePresentationAsItWas)
{
    ppt::CSlideShowSettings& settings = presentation->SlideShowSettings();
    // Each row makes one member of one object fail, and the exception's message must name the step
    // that was under way. The presentation, the settings and the slide collection share the base
    // class through which failures are set.
    const struct {
        ppt::CMembers* object;
        const char* member;
        const wchar_t* message;
    } cases[] = {
        {presentation.p, "get_SlideShowSettings", L"get slide show settings"},
        {&settings, "put_ShowType", L"configure slide show"},
        {&presentation->Slides(), "Add", L"add dummy slide"},
        {&settings, "Run", L"run slide show"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.member);
        row.object->Fail(row.member);
        try {
            CreateSlideShow(presentation, host, false);
            ADD_FAILURE() << "no failure";
        } catch (const CSlideShowException& failure) {
            EXPECT_EQ(failure.message(), row.message);
        }
        // S_OK takes the failure away again, so the next row meets only its own.
        row.object->Fail(row.member, S_OK);
        // No black slide may remain, the settings must read as before, and no show may be left
        // running.
        EXPECT_EQ(Ids(), ids);
        EXPECT_EQ(settings.advanceMode, PowerPoint::ppSlideShowUseSlideTimings);
        EXPECT_EQ(settings.showType, PowerPoint::ppShowTypeSpeaker);
        EXPECT_TRUE(presentation->SlideShows().empty());
    }
}

TEST_F(CSlideShowTest, TransitionDurationsAreSetAndRestored)
{
    // Below PowerPoint 2010 only speeds exist: 1 is 1000 ms, 2 is 750, 3 is 500.
    application->SetVersion(L"12.0");
    presentation->Slide(0).Transition().speed = PowerPoint::ppTransitionSpeedSlow;
    {
        // The inner scope matters: the old values come back when this object is destroyed.
        CSlideShowTransitionDurations durations(presentation);
        durations.SetDuration(1, 0);
        EXPECT_FALSE(durations.HasSaved(1)) << "0 ms changes nothing";
        durations.SetDuration(0, 750);
        EXPECT_TRUE(durations.HasSaved(0));
        EXPECT_EQ(presentation->Slide(0).Transition().speed, PowerPoint::ppTransitionSpeedMedium);
        // A second change to the same slide must not replace the saved value. The restore below
        // has to give slow, not the medium set in between.
        durations.SetDuration(0, 500);
        EXPECT_EQ(presentation->Slide(0).Transition().speed, PowerPoint::ppTransitionSpeedFast);
        // A slide inserted in front does not misdirect the restore.
        presentation->InsertSlide(0);
    }
    // The slide that was at index 0 is now at 1, behind the inserted one, and still gets its own
    // speed back.
    EXPECT_EQ(presentation->Slide(1).Transition().speed, PowerPoint::ppTransitionSpeedSlow);

    application->SetVersion(L"14.0");
    // From here durations are in seconds, so 1250 ms is set as 1.25. Because of the inserted
    // slide, index 2 is the second of the original three.
    presentation->Slide(2).Transition().duration = 0.5f;
    {
        CSlideShowTransitionDurations durations(presentation);
        durations.SetDuration(2, 1250);
        EXPECT_FLOAT_EQ(presentation->Slide(2).Transition().duration, 1.25f);
    }
    EXPECT_FLOAT_EQ(presentation->Slide(2).Transition().duration, 0.5f);
}

} // namespace
