// Launches for recording: the application runs the record-narration dialog
// over the host's presentation on the simulated devices and reports the close.

#include "EditorFixture.h"
#include "SimulatedDevices.h"

#include <tamberly/MainFrame.h>
#include <tamberly/Tamberly.h>

#include <tamberly_ui/RecordNarrationDlg.h>

#include <libtamberly/ModeControllerFactory.h>
#include <libtamberly/TamberlyState.h>

#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoTracks.h>

#include <win32/message.h>
#include <win32/static_control.h>
#include <win32/timer.h>
#include <win32/window.h>
#include <win32_testing/scoped_environment.h>

#include <deque>
#include <functional>
#include <utility>

// The simulated devices' default format lists trip a false
// maybe-uninitialized warning in optimised builds.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

using libtamberly::CRecordNarrationDlg;

/// What a user does in the dialog, one step per timer tick after its delay.
std::deque<std::pair<UINT, std::function<void(HWND)>>> steps;

/// A top-level window of this thread, from which the record dialog is found.
HWND anyTopLevel = nullptr;

// Walks the top-level windows from the first in the z-order and takes the visible one that holds
// the info control, since the test never gets the dialog's handle from the application. The result
// is null when no such dialog is open, and steps are handed that null as it is.
HWND RecordDialog()
{
    for (HWND window = GetWindow(anyTopLevel, GW_HWNDFIRST); window; window = GetWindow(window, GW_HWNDNEXT))
        if (IsWindowVisible(window) && GetDlgItem(window, CRecordNarrationDlg::IDC_INFO))
            return window;
    return nullptr;
}

void CALLBACK NextStep(HWND, UINT, UINT_PTR id, DWORD)
{
    // Windows timers repeat, so each is stopped as soon as it fires and serves for one step. It
    // belongs to no window, which lets the dialog's own modal loop dispatch it too.
    KillTimer(nullptr, id);
    if (steps.empty())
        return;
    // The step is taken out of the queue before it runs, so the queue is already consistent if the
    // step ends the dialog. The next delay starts only after the step has returned.
    auto step = std::move(steps.front().second);
    steps.pop_front();
    step(RecordDialog());
    if (!steps.empty())
        SetTimer(nullptr, 0, steps.front().first, NextStep);
}

/// Turns a run that never ends into a failure.
void CALLBACK GiveUp(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    ADD_FAILURE() << "the record run did not end";
    // Two loops may be running: ending the dialog leaves its modal loop, and the quit message ends
    // the outer one.
    if (HWND dialog = RecordDialog())
        EndDialog(dialog, IDCANCEL);
    PostQuitMessage(0);
}

void Click(HWND dialog, int id)
{
    // Sends the notification a button gives its parent when pressed, and returns once it has been
    // handled. The button's enabled state is not consulted on this way.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class CountingListener : public libtamberly::IMainAppListener {
public:
    void OnClose() override { ++closes; }
    int closes = 0;
};

// Runs the application with its default mode controllers instead of the fixture's, so a recording
// really goes through the simulated devices. The test queues the user's steps, launches, and
// checks the editor once the message loop has ended. The silencing variable is declared before the
// application, so it is set before the application is built and restored after it is gone.
class RecordLaunchTest : public libtamberly::test::CEditorTest {
protected:
    void AdjustFactory(libtamberly::controller::SModeControllerFactory& factory) override
    {
        factory = libtamberly::controller::DefaultModeControllerFactory();
    }
    /// Launches for recording and runs the message loop until the application quits.
    void LaunchAndRun(int mode, unsigned int slide)
    {
        // A quit message left by an earlier test would end the dialog at once.
        MSG left;
        while (PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
        }
        host_ = CreateWindowExW(0, WC_STATICW, L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300, nullptr,
                                nullptr, nullptr, nullptr);
        anyTopLevel = host_;
        // The host window and the listener have to be in place before the launch, because the run
        // disables and reports to them.
        app_.SetParentWindow(host_);
        app_.SetListener(&listener_);
        app_.Launch(mode, static_cast<int>(slide), presentation_);
        // With no steps queued the timer still fires once and finds nothing to do. The second
        // timer is the safety net: after 30 seconds it ends a run that hangs.
        SetTimer(nullptr, 0, steps.empty() ? 10 : steps.front().first, NextStep);
        const UINT_PTR giveUp = SetTimer(nullptr, 0, 30000, GiveUp);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            // The application sees each message first, and only what it does not take is
            // translated and dispatched.
            if (!app_.PreTranslateMessage(&message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        KillTimer(nullptr, giveUp);
        // Steps that were not reached are dropped here, because they refer to local variables of
        // the test that queued them.
        steps.clear();
    }
    void TearDown() override
    {
        DestroyWindow(host_);
        CEditorTest::TearDown();
    }
    libpresentation::IPresentation& Presentation() { return *Editor().GetPresentation(); }

    win32_testing::ScopedEnvironment silence_{"DSHOW_AUDIO_OUTPUT", "none"};
    libtamberly::CTamberly app_;
    CountingListener listener_;
    HWND host_ = nullptr;
    CComPtr<ppt::CPresentation> presentation_;
};

TEST_F(RecordLaunchTest, ARunRecordsTwoSlidesKeepsTheTracksAndReportsTheClose)
{
    dshow::testing::SMicrophone microphone;
    microphone.formats = {{1, 8000, 16}};
    dshow::testing::SCamera camera;
    camera.formats = {libtamberly::testing::CameraFormat(MEDIASUBTYPE_YUY2, 64, 48, 25.0)};
    libtamberly::testing::CSimulatedDevices devices({camera}, {microphone});
    // Mode 1 records sound and mode 0 video, as the track count below shows. Each pass takes over
    // a fresh presentation and resets the close count, so the second does not build on the first.
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        presentation_ = TakeOverThreeSlides();
        listener_.closes = 0;
        bool ranDialog = false;
        steps = {
            {10,
             [&](HWND dialog) {
                 ranDialog = dialog != nullptr && dialog != host_;
                 Click(dialog, CRecordNarrationDlg::IDC_START);
             }},
            {700, [](HWND dialog) { Click(dialog, CRecordNarrationDlg::IDC_NEXT); }},
            {700, [](HWND dialog) { Click(dialog, CRecordNarrationDlg::IDC_STOP); }},
            {10, [](HWND dialog) { Click(dialog, IDOK); }},
        };
        LaunchAndRun(mode, 0);
        EXPECT_TRUE(ranDialog);
        const auto narration = Presentation().GetNarration();
        const unsigned int tracks =
            mode == 1 ? narration->GetAudioTracks()->GetCount() : narration->GetVideoTracks()->GetCount();
        // Start records on the first slide and Next moves the recording to the second about 700
        // milliseconds later, so each slide gets its own track. The first slide thereby ends far
        // below its former 10000.
        EXPECT_EQ(tracks, 2u) << "one recording on each of the first two slides";
        EXPECT_LT(Presentation().GetSlides()->GetSlide(0).GetDuration(), 10000u)
            << "the first slide ends where Next was pressed";
        EXPECT_FALSE(Editor().IsPresentationModified(nullptr)) << "OK saved the narration";
        EXPECT_EQ(listener_.closes, 1);
        EXPECT_TRUE(IsWindowEnabled(host_));
        EXPECT_FALSE(IsIconic(host_));
        EXPECT_EQ(Editor().GetState().Get(), 0u);
        // The handle is cleared after destroying the window, since the next pass makes its own and
        // the tear-down destroys whatever is left in the member.
        DestroyWindow(host_);
        host_ = nullptr;
        Editor().ClosePresentation();
    }
}

TEST_F(RecordLaunchTest, TheStartSlideIsKeptInsideThePresentation)
{
    libtamberly::testing::CSimulatedDevices devices({}, {});
    presentation_ = TakeOverThreeSlides();
    unsigned int cursor = 0;
    steps = {{10, [&](HWND dialog) {
                  // The cursor is read while the dialog is open, before Cancel ends the run. The
                  // last slide starts at 30000, so index 7 must have been drawn back to 2.
                  cursor = Editor().GetPresentationCursor().GetPosition();
                  Click(dialog, IDCANCEL);
              }}};
    LaunchAndRun(1, 7);
    EXPECT_EQ(cursor, 30000u) << "past the end means the last slide";
    EXPECT_EQ(listener_.closes, 1);
}

TEST_F(RecordLaunchTest, ASecondLaunchAsksBeforeDroppingUnsavedEdits)
{
    presentation_ = TakeOverThreeSlides();
    CountingListener second;
    const struct {
        int answer;
        bool replaced;
        bool stillModified;
    } cases[] = {
        {IDCANCEL, false, true}, {IDNO, true, true}, {IDYES, true, false}, // saved first
    };
    app_.SetListener(&listener_);
    ASSERT_TRUE(app_.StartMode(2));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.answer);
        // The text differs in each row, "edited 2" for cancel for instance, so every row makes a
        // real edit even after the one before.
        Presentation().GetSlides()->GetSlide(0).SetNotes(L"edited " + std::to_wstring(row.answer));
        messages.clear();
        win32::SetMessageBoxPolicy([&](const win32::MessageBoxRequest& request) {
            messages.push_back(request.text);
            return row.answer;
        });
        EXPECT_EQ(app_.MayReplaceLaunch(), row.replaced);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], L"Do you want to save the changes to the narration of this presentation?");
        // No lets the launch go ahead but leaves the edit unsaved, so the presentation still
        // counts as modified. Yes saves it, which is why this row comes last: the check after the
        // loop needs nothing unsaved.
        EXPECT_EQ(Editor().IsPresentationModified(nullptr), row.stillModified);
    }
    messages.clear();
    EXPECT_TRUE(app_.MayReplaceLaunch()) << "nothing unsaved: no question";
    EXPECT_TRUE(messages.empty());

    // The first host's listener hears of the close when another takes over.
    app_.SetListener(&second);
    EXPECT_EQ(listener_.closes, 1);
    EXPECT_EQ(second.closes, 0);
    // Closing the window must reach the current listener only. The first one was told when it was
    // replaced and must not hear of a close twice.
    app_.GetMainFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(second.closes, 1);
    EXPECT_EQ(listener_.closes, 1);
}

} // namespace
