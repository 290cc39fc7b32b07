// The record-narration dialog as the sync controller drives it, over a
// presentation in the in-process PowerPoint.

#include "DialogTestFixture.h"
#include "EditorFixture.h"
#include "SimulatedDevices.h"

#include <tamberly_ui/RecordNarrationDlg.h>

#include <libtamberly/ISyncController.h>
#include <libtamberly/Settings.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/ISlidesModified.h>

#include <dvkutils/gdiplus.h>

#include <boost/make_shared.hpp>

#include <win32/button.h>
#include <win32/edit.h>
#include <win32/message.h>
#include <win32/message_box.h>
#include <win32/window.h>

#include <functional>
#include <string>

// The simulated microphone's default format list trips a false
// maybe-uninitialized warning in optimised builds.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

using libtamberly::CRecordNarrationDlg;
using namespace tamberly_ui_testing;

// Runs the record-narration dialog modally over three slides and plays the user from inside its
// message loop. Run starts a dialog and hands the window to a callback once it is idle. The
// callback clicks, types and checks, and must see to it that the dialog ends, or DoModal would not
// return. Message boxes are answered by a policy that also records their texts. The sync
// controller is prepared before a dialog opens, and its slide show is closed before the editor is
// taken down.
class RecordNarrationDlgTest : public libtamberly::test::CEditorTest {
protected:
    void SetUp() override
    {
        CEditorTest::SetUp();
        presentation_ = TakeOverThreeSlides();
        // The dialog expects a prepared controller. A test that runs it again after a recording
        // has to repeat this step.
        Editor().GetSyncController().Prepare();
    }
    void TearDown() override
    {
        // The slide show depends on the editor's presentation, so it is closed while the base
        // fixture is still intact.
        Editor().GetSyncController().CloseSlideShow();
        CEditorTest::TearDown();
    }

    /// Runs the dialog of that kind; `user` acts once it is idle and must end it.
    INT_PTR Run(bool audio, const std::function<void(CRecordNarrationDlg&, HWND)>& user)
    {
        CRecordNarrationDlg dialog(audio);
        // The window handle is fetched through a callable, as it does not exist until DoModal has
        // created the dialog.
        return RunWithUser([&] { return dialog.DoModal(nullptr); }, [&] { return dialog.m_hWnd; },
                           [&](HWND window) { user(dialog, window); });
    }
    // Sends the command a button press would produce. The call returns once the handler is done,
    // so the effect can be checked on the next line.
    static void Click(HWND dialog, int id)
    {
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    }
    /// Answers every message box with `answer`, keeping the questions.
    void Answer(int answer)
    {
        // Each call replaces the policy before it, so a test can change its answer halfway. The
        // recorded texts stay and add up across calls.
        win32::SetMessageBoxPolicy([this, answer](const win32::MessageBoxRequest& request) {
            messages.push_back(request.text);
            return answer;
        });
    }
    static int ClientWidth(HWND window)
    {
        RECT client;
        GetClientRect(window, &client);
        // A client rectangle starts at 0, so its right edge is the width.
        return client.right;
    }
    libpresentation::ISlide& Slide(unsigned int index)
    {
        return Editor().GetPresentation()->GetSlides()->GetSlide(index);
    }

    CComPtr<ppt::CPresentation> presentation_;
    dvkutils::gdiplus_holder gdiplus_;
};

TEST_F(RecordNarrationDlgTest, TheStartButtonNamesWhatItDoesNext)
{
    // With no microphone the dialog shows a message about the device and keeps the start button
    // disabled, so the captions and messages here need one.
    dshow::testing::SMicrophone microphone;
    libtamberly::testing::CSimulatedDevices devices({}, {microphone});
    const struct {
        int state;
        const wchar_t* caption;
        const wchar_t* message;
    } cases[] = {
        {0, L"Next Animation", L"Animations left: 0"},
        {1, L"Next Slide", L"Animations left: 0"},
        {2, L"Resume Preview", L"The preview is paused. Press Resume Preview to go on."},
        {3, L"", L""},
        {4, L"Resume Record", L"The recording is paused. Press Resume Record to go on."},
        {5, L"Stop", L"Animations left: 0"},
        {6, L"", L"Animations left: 0"},
        {7, L"Start Record", L"Press Start Record and speak the narration of this slide."},
        {8, L"", L""},
        {9, L"", L""},
    };
    Run(true, [&](CRecordNarrationDlg& dialog, HWND window) {
        // One dialog goes through all states in turn, so each row must replace both texts
        // completely. The empty strings prove that nothing is left over from the row before.
        for (const auto& row : cases) {
            SCOPED_TRACE(row.state);
            dialog.SetStartButtonState(row.state);
            EXPECT_EQ(dialog.GetStartButton().GetCaption(), row.caption);
            EXPECT_EQ(dialog.GetInfoPanel().GetMessageText(), row.message);
        }
        // The loop ended in state 9, which has no caption. The enabling is tested in a state where
        // the button has something to do.
        dialog.SetStartButtonState(7);
        dialog.EnableStartButton(false);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, CRecordNarrationDlg::IDC_START)));
        dialog.EnableStartButton(true);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, CRecordNarrationDlg::IDC_START)));
        EXPECT_EQ(dialog.GetInfoPanel().GetSlideText(), L"Slide 1 of 3");
        EXPECT_EQ(dialog.GetInfoPanel().GetTimeText(), L"Slide time: 0.0");
        EndDialog(window, IDCANCEL);
    });
}

TEST_F(RecordNarrationDlgTest, WithoutADeviceRecordingCannotStart)
{
    libtamberly::testing::CSimulatedDevices devices({}, {});
    Run(true, [&](CRecordNarrationDlg& dialog, HWND window) {
        EXPECT_EQ(dialog.GetStartButton().GetCaption(), L"Start Record");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, CRecordNarrationDlg::IDC_START)));
        // Enabling on request does not overrule the absent device: the dialog combines the two
        // conditions, and the button stays disabled.
        dialog.EnableStartButton(true);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, CRecordNarrationDlg::IDC_START)));
        EXPECT_EQ(dialog.GetInfoPanel().GetMessageText(), L"No sound recording device was found.");
        EndDialog(window, IDCANCEL);
    });
}

TEST_F(RecordNarrationDlgTest, TheAudioDialogHasNoVideoAreaAndTheNotesFoldAway)
{
    // The video dialog runs first only to be measured. Its client width is the reference for the
    // audio dialog below.
    int videoWidth = 0;
    Run(false, [&](CRecordNarrationDlg&, HWND window) {
        videoWidth = ClientWidth(window);
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(window, CRecordNarrationDlg::IDC_VIDEO)));
        EndDialog(window, IDCANCEL);
    });
    Run(true, [&](CRecordNarrationDlg&, HWND window) {
        const int width = ClientWidth(window);
        RECT video;
        GetWindowRect(GetDlgItem(window, CRecordNarrationDlg::IDC_VIDEO), &video);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, CRecordNarrationDlg::IDC_VIDEO)));
        // Horizontal dialog units become pixels here at 6 / 4, so 162 units are 162 x 6 / 4 = 243
        // pixels. A different dialog font would change this number.
        EXPECT_EQ(videoWidth - width, 243) << "the placeholder's right edge, 162 dialog units";

        // The click both folds the notes and stores the choice in the settings, so the second
        // click is needed to restore the width.
        Click(window, CRecordNarrationDlg::IDC_SHOW_NOTES);
        EXPECT_FALSE(Editor().GetSettings().GetShowNotes());
        RECT notes;
        GetWindowRect(GetDlgItem(window, CRecordNarrationDlg::IDC_NOTES), &notes);
        POINT left{notes.left, notes.top};
        ScreenToClient(window, &left);
        // The notes are not moved when folded. The window shrinks until its client area ends
        // exactly at their left edge.
        EXPECT_EQ(ClientWidth(window), left.x) << "the notes lie outside the client area";
        Click(window, CRecordNarrationDlg::IDC_SHOW_NOTES);
        EXPECT_EQ(ClientWidth(window), width);
        EndDialog(window, IDCANCEL);
    });
}

TEST_F(RecordNarrationDlgTest, NotesAreShownAsStoredAndOnlyAnEditChangesThem)
{
    // The two slides use different line ends on purpose, to show that neither form is converted
    // for display or on the way back.
    Slide(0).SetNotes(L"one\ntwo");
    Slide(1).SetNotes(L"second\r\nslide");
    // Setting the notes was itself a change. The command history and the notes flag are cleared to
    // get an unmodified presentation, without which the checks below would mean nothing.
    Editor().GetCommands().Clear();
    Editor().GetPresentation()->GetSlides()->GetSlidesModified().SetModified(false,
                                                                             libpresentation::SLIDES_MODIFIED_NOTES);
    ASSERT_FALSE(Editor().IsPresentationModified(nullptr));
    Run(true, [&](CRecordNarrationDlg&, HWND window) {
        HWND notes = GetDlgItem(window, CRecordNarrationDlg::IDC_NOTES);
        EXPECT_EQ(ItemText(window, CRecordNarrationDlg::IDC_NOTES), L"one\ntwo");
        EXPECT_FALSE(Editor().IsPresentationModified(nullptr)) << "showing is no edit";

        // The stored text has seven characters, counting the line end as one, so 7, 7 puts the
        // caret behind the last one with nothing selected.
        SendMessageW(notes, EM_SETSEL, 7, 7);
        // Enter arrives as a carriage return, but the slide's notes use a bare line feed, and the
        // new line is expected in that form.
        for (wchar_t typed : std::wstring(L"\rthree"))
            SendMessageW(notes, WM_CHAR, typed, 0);
        EXPECT_EQ(Slide(0).GetNotes(), L"one\ntwo\nthree") << "the notes keep their line ends";
        EXPECT_TRUE(Editor().IsPresentationModified(nullptr));

        // 12000 lies in the second slide. The field changes its text with the cursor, and that
        // must write to neither slide.
        Editor().GetPresentationCursor().SetPosition(12000);
        EXPECT_EQ(ItemText(window, CRecordNarrationDlg::IDC_NOTES), L"second\r\nslide");
        EXPECT_EQ(Slide(0).GetNotes(), L"one\ntwo\nthree");
        EXPECT_EQ(Slide(1).GetNotes(), L"second\r\nslide");
        EndDialog(window, IDCANCEL);
    });
}

TEST_F(RecordNarrationDlgTest, CancelAsksBeforeDroppingChanges)
{
    Answer(IDCANCEL);
    const INT_PTR result = Run(true, [&](CRecordNarrationDlg&, HWND window) {
        // Changed while the dialog is open, since it is a change made during its run that makes
        // Cancel ask.
        Slide(0).SetNotes(L"changed");
        Click(window, IDCANCEL);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], L"Do you want to keep the narration you recorded?");
        EXPECT_TRUE(IsWindowVisible(window)) << "Cancel keeps the dialog open";
        // The second attempt answers No, which drops the changes and lets the dialog end. Without
        // it the callback would leave the dialog open.
        Answer(IDNO);
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(RecordNarrationDlgTest, ATrackCrossingTheSlideOffersTheEditorInsteadOfRecording)
{
    dshow::testing::SMicrophone microphone;
    libtamberly::testing::CSimulatedDevices devices({}, {microphone});
    // The track begins at 5000 and lasts 10000 ms, so it reaches 15000 and crosses the edge
    // between slides 1 and 2 at 10000.
    Editor().GetPresentation()->GetNarration()->GetAudioTracks()->Add(
        boost::make_shared<libpresentation::media::CAudioTrack>(L"Z:\\a.wav", 5000, 10000, 0, 0, 1, 8000));
    Answer(IDYES);
    const INT_PTR result =
        Run(true, [&](CRecordNarrationDlg&, HWND window) { Click(window, CRecordNarrationDlg::IDC_START); });
    EXPECT_EQ(result, CRecordNarrationDlg::kOpenEditor);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].substr(0, 38), L"A recording crosses the edge of this s");
    // The first slide is left as the start slide, so the editor can open at the place of the
    // conflict.
    EXPECT_EQ(Editor().GetStartSlideIndex(), 0);
    EXPECT_EQ(calls.Count("record.Start 2 0"), 0);
}

TEST_F(RecordNarrationDlgTest, ARecordingInsideTheSlideIsOverwrittenOnlyOnYes)
{
    dshow::testing::SMicrophone microphone;
    libtamberly::testing::CSimulatedDevices devices({}, {microphone});
    // From 2000 for 3000 ms, so it ends at 5000, well inside the first slide. This leads to the
    // question about overwriting and not to the one about the edge.
    Editor().GetPresentation()->GetNarration()->GetAudioTracks()->Add(
        boost::make_shared<libpresentation::media::CAudioTrack>(L"Z:\\a.wav", 2000, 3000, 0, 0, 1, 8000));
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        Answer(answer);
        // The log is emptied for each answer, so the count after the run belongs to that run
        // alone.
        calls.log.clear();
        Run(true, [&](CRecordNarrationDlg& dialog, HWND window) {
            Click(window, CRecordNarrationDlg::IDC_START);
            EXPECT_EQ(dialog.GetStartButton().GetCaption(), answer == IDYES ? L"Next Slide" : L"Start Record");
            // Ends the dialog directly. No IDCANCEL command is sent, so the question about keeping
            // the narration does not come up.
            EndDialog(window, IDCANCEL);
        });
        EXPECT_EQ(calls.Count("record.Start 2 0"), answer == IDYES ? 1 : 0);
        // After Yes a recording is under way. Stopping the pass and preparing again gives the next
        // dialog the same start that SetUp gave the first.
        Editor().GetSyncController().StopPass();
        Editor().GetSyncController().Prepare();
    }
}

TEST_F(RecordNarrationDlgTest, PicturesOfBothDialogs)
{
    dshow::testing::SMicrophone microphone;
    libtamberly::testing::CSimulatedDevices devices({}, {microphone});
    Slide(0).SetNotes(L"Welcome everybody.\r\nToday: the plan for next year.");
    // A new dialog is run for each kind, as the kind is fixed when it is constructed.
    for (bool audio : {true, false}) {
        Run(audio, [&](CRecordNarrationDlg& dialog, HWND window) {
            SavePicture(window, audio ? "record-audio-dialog.png" : "record-video-dialog.png");
            if (audio) {
                // A paused recording: the longest caption and the pause picture.
                dialog.SetStartButtonState(4);
                dialog.SetSessionMode(1);
                dialog.EnablePlayButtons(true);
                // The controls are switched on by hand, as no recording is really running behind
                // this picture.
                dialog.EnableStop(true);
                SavePicture(window, "record-audio-dialog-paused.png");
            }
            EndDialog(window, IDCANCEL);
        });
    }
}

} // namespace
