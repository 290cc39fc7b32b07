// The editor controller opening, taking over, saving and closing presentations
// of the in-process PowerPoint.

#include "EditorFixture.h"

#include <libtamberly/CommandsList.h>
#include <libtamberly/PresentationCursor.h>
#include <libtamberly/globals.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlides.h>

#include <boost/make_shared.hpp>

#include <stdexcept>

namespace {

using namespace libtamberly;
using namespace libtamberly::test;

// These texts are compared whole with what the editor reports to the user, so a change of wording
// there has to be made here too.
const std::wstring kOpenError = L"The presentation could not be opened in PowerPoint.";
const std::wstring kSaveError = L"The presentation could not be saved.";

class CEditorControllerTest : public CEditorTest {};

/// Runs after a test that made the editor without the fixture.
class CEditorAfterAnEditorLeftTest : public CEditorTest {
protected:
    // Builds the singleton before the fixture is set up, so the base SetUp meets an editor that
    // already exists and has to replace it.
    void SetUp() override
    {
        controller::CEditor::Instance();
        CEditorTest::SetUp();
    }
};

TEST_F(CEditorAfterAnEditorLeftTest, StartsFromAnEditorOverItsOwnDoubles)
{
    // Compares addresses: the editor must hold this fixture's own doubles and not controllers from
    // the instance made earlier.
    EXPECT_EQ(&Editor().GetPlaybackController(), playback);
    EXPECT_EQ(&Editor().GetMediaController(), media);
}

TEST_F(CEditorControllerTest, OpeningStartsPowerPointMinimisedAndKeepsThePresentationsWindow)
{
    const std::wstring path = RegisterFile("talk.pptx", BuildThreeSlides);
    application = ppt::CApplication::Create();

    ASSERT_TRUE(Editor().OpenPresentation(path));
    EXPECT_EQ(application->visible, PowerPoint::msoTrue);
    EXPECT_EQ(application->windowState, PowerPoint::ppWindowMinimized);
    ASSERT_EQ(application->Presentations().size(), 1u);
    EXPECT_NE(application->Presentations().at(0).Window(), nullptr);
    ASSERT_TRUE(Editor().GetPresentation());
    EXPECT_EQ(Editor().GetPresentation()->GetSlides()->GetCount(), 3u);
    EXPECT_EQ(Editor().GetPowerPointValue(), 14);
    // Opening loads the tracks into playback exactly once, and a successful opening reports
    // nothing to the user.
    EXPECT_EQ(calls.Count("playback.ReloadTracks"), 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CEditorControllerTest, OpeningStopsAtTheFirstRefusedStep)
{
    const std::wstring path = RegisterFile("talk.pptx", BuildThreeSlides);
    // The rows follow the order of the steps: make visible, set the window state, open. The
    // windowStateCalls column shows how far the editor got: 0 when put_Visible fails, and 1 when
    // put_WindowState itself fails, since a refused call is counted too. Only a failing Open
    // becomes a message and a false result.
    struct SCase {
        const char* failing;
        bool comError; // the editor's own call failed: the error passes on
        int windowStateCalls;
    };
    const SCase cases[] = {
        {"put_Visible", true, 0},
        {"put_WindowState", true, 1},
        {"Open", false, 1},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.failing);
        // A new application for each row starts with call counts of zero and without the failure
        // set in the row before.
        application = ppt::CApplication::Create();
        // The failure is set on both objects because the put_ calls go to the application and Open
        // goes to its presentations.
        application->Fail(row.failing);
        application->Presentations().Fail(row.failing);
        // Messages add up over the rows, so they are cleared before each expectation.
        messages.clear();
        if (row.comError) {
            EXPECT_THROW(Editor().OpenPresentation(path), CTQComException);
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_FALSE(Editor().OpenPresentation(path));
            EXPECT_EQ(messages, std::vector<std::wstring>{kOpenError});
        }
        EXPECT_EQ(application->Calls("put_WindowState"), row.windowStateCalls);
        EXPECT_EQ(application->Presentations().size(), 0u);
        EXPECT_FALSE(Editor().GetPresentation());
    }
}

TEST_F(CEditorControllerTest, ComErrorsNameTheEditorsSourceAndLine)
{
    const std::wstring path = RegisterFile("talk.pptx", BuildThreeSlides);
    application = ppt::CApplication::Create();
    application->Fail("put_Visible");
    try {
        Editor().OpenPresentation(path);
        FAIL() << "no exception";
    } catch (const CTQComException& error) {
        // A search with rfind from position 0 matches only at the start of the text, so the line
        // number that follows is left open and edits to Editor.cpp don't break the test.
        EXPECT_EQ(error.message().rfind(L"COM exception in file Editor.cpp at line ", 0), 0u);
        EXPECT_EQ(error.file(), "globals.h");
    }
}

TEST_F(CEditorControllerTest, AFileThatCannotBeOpenedIsReportedToTheUser)
{
    // The path was never registered, so PowerPoint refuses it. The user gets a message and the
    // caller gets false, not an exception.
    application = ppt::CApplication::Create();
    EXPECT_FALSE(Editor().OpenPresentation(folder.Path(L"missing.pptx")));
    EXPECT_EQ(messages, std::vector<std::wstring>{kOpenError});
    EXPECT_FALSE(Editor().GetPresentation());
}

TEST_F(CEditorControllerTest, ClosingQuitsPowerPointOnlyWhenTheEditorOpenedTheLastWindow)
{
    const std::wstring path = RegisterFile("talk.pptx", BuildThreeSlides);
    application = ppt::CApplication::Create();
    ASSERT_TRUE(Editor().OpenPresentation(path));
    ASSERT_TRUE(Editor().Save());
    Editor().ClosePresentation();
    // The editor had opened the only presentation, so closing it also ends PowerPoint.
    EXPECT_EQ(application->Calls("Quit"), 1);
    EXPECT_EQ(application->Presentations().size(), 0u);
    EXPECT_FALSE(Editor().GetPresentation());
    EXPECT_FALSE(Editor().GetSerializerPresentation());
    EXPECT_FALSE(Editor().GetPptPresentation());

    // Another presentation with a window of its own keeps PowerPoint running.
    CComPtr<ppt::CPresentation> other = application->AddPresentation();
    other->OpenWindow();
    ASSERT_TRUE(Editor().OpenPresentation(path));
    Editor().ClosePresentation();
    // The count is still the 1 from the first close: the other presentation's window prevented a
    // second Quit.
    EXPECT_EQ(application->Calls("Quit"), 1);
    // What is left has to be the other presentation itself, which shows that the editor closed
    // only its own.
    ASSERT_EQ(application->Presentations().size(), 1u);
    EXPECT_EQ(&application->Presentations().at(0), other.p);
}

TEST_F(CEditorControllerTest, APresentationHandedInIsNeverClosedInPowerPoint)
{
    CComPtr<ppt::CPresentation> presentation = TakeOverThreeSlides();
    // Drops the calls made during the take-over, so that the exact comparison below sees the steps
    // of closing alone.
    calls.log.clear();
    Editor().ClosePresentation();
    EXPECT_EQ(application->Calls("Quit"), 0);
    EXPECT_EQ(application->Presentations().size(), 1u);
    // The order matters here: media stops first, then the recording is released, and playback
    // closes last.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"media.Stop", "record.ReleaseRecording", "playback.Close"}));
}

TEST_F(CEditorControllerTest, AFailedTakeOverKeepsWhatWasOpenAndTellsTheUser)
{
    CComPtr<ppt::CPresentation> first = TakeOverThreeSlides();
    // Keeps the model alive, so the later comparison proves that the very same object is still
    // open and not a reloaded one.
    const auto model = Editor().GetPresentation();
    // Any state other than the one a new presentation starts with would do: if the failed
    // take-over reset the state, the 2 would be lost.
    Editor().GetState().Set(2);

    CComPtr<ppt::CPresentation> broken = application->Presentations().Add(folder.Path(L"broken.pptx"));
    broken->AddSlide();
    // The slides can't be read, so loading fails after the presentation has been handed over.
    broken->Fail("get_Slides");
    EXPECT_FALSE(Editor().SetPresentation(broken, false));
    EXPECT_EQ(messages, std::vector<std::wstring>{kOpenError});
    EXPECT_EQ(Editor().GetPresentation(), model);
    EXPECT_EQ(Editor().GetState().Get(), 2u);

    // Passing null also returns false, but unlike the failed take-over it leaves nothing open.
    EXPECT_FALSE(Editor().SetPresentation(nullptr, true));
    EXPECT_FALSE(Editor().GetPresentation());
}

TEST_F(CEditorControllerTest, SavingWithNothingOpenDoesNothing)
{
    // With nothing open Save returns false without a message, so callers can't take false alone as
    // a sign that the user was told.
    EXPECT_FALSE(Editor().Save());
    EXPECT_TRUE(messages.empty());
}

TEST_F(CEditorControllerTest, AFailedSaveIsReportedAndLeavesThePresentationModified)
{
    CComPtr<ppt::CPresentation> presentation = TakeOverThreeSlides();
    auto& audio = *Editor().GetPresentation()->GetNarration()->GetAudioTracks();
    // Adding to the list directly makes no command, so only the MoveTrack below counts as a
    // change.
    audio.Add(boost::make_shared<libpresentation::media::CAudioTrack>(L"Z:\\a.wav", 0, 1000, 0, 0, 1, 8000));
    Editor().GetTimelineController().MoveTrack(audio.GetTrack(0), 500);
    presentation->Fail("Save");
    EXPECT_FALSE(Editor().Save());
    EXPECT_EQ(messages, std::vector<std::wstring>{kSaveError});
    EXPECT_TRUE(Editor().IsPresentationModified(nullptr));
    // Setting the result to S_OK lifts the failure, so the same save now succeeds and clears the
    // modified state.
    presentation->Fail("Save", S_OK);
    EXPECT_TRUE(Editor().Save());
    EXPECT_FALSE(Editor().IsPresentationModified(nullptr));
}

TEST_F(CEditorControllerTest, ModifiedFollowsTheHistoryAgainstTheLastSave)
{
    TakeOverThreeSlides();
    auto& audio = *Editor().GetPresentation()->GetNarration()->GetAudioTracks();
    audio.Add(boost::make_shared<libpresentation::media::CAudioTrack>(L"Z:\\a.wav", 0, 1000, 0, 0, 1, 8000));
    CCommandsList& history = Editor().GetCommands();
    auto& timeline = Editor().GetTimelineController();
    // Starts as true so that the false expected below proves the call wrote to it, even when
    // nothing is modified.
    bool onlyDefaulted = true;
    EXPECT_FALSE(Editor().IsPresentationModified(&onlyDefaulted));
    EXPECT_FALSE(onlyDefaulted);

    timeline.MoveTrack(audio.GetTrack(0), 500);
    EXPECT_TRUE(Editor().IsPresentationModified(nullptr));
    // The save is made with one command done, and that point in the history is what later edits
    // are measured against. Undo leaves it and Redo comes back to it.
    ASSERT_TRUE(Editor().Save());
    EXPECT_FALSE(Editor().IsPresentationModified(nullptr)) << "saved with one command done";
    history.Undo(1);
    EXPECT_TRUE(Editor().IsPresentationModified(nullptr)) << "undone past the save";
    history.Redo(1);
    EXPECT_FALSE(Editor().IsPresentationModified(nullptr)) << "back where it was saved";
    history.Undo(1);
    // After the undo this makes the number of done commands 1 again, as at the save, but it is a
    // different command. Comparing counts alone would wrongly report the presentation as
    // unmodified.
    timeline.MoveTrack(audio.GetTrack(0), 700);
    EXPECT_TRUE(Editor().IsPresentationModified(nullptr)) << "same count, other edit";
}

TEST_F(CEditorControllerTest, DurationsDefaultedAtLoadCountAsTheOnlyModification)
{
    application = ppt::CApplication::Create();
    // The slide gets no durations here, so loading has to fill in defaults, which the file doesn't
    // hold yet.
    CComPtr<ppt::CPresentation> presentation = application->Presentations().Add(folder.Path(L"plain.pptx"));
    presentation->AddSlide();
    ASSERT_TRUE(Editor().SetPresentation(presentation, true));
    // Starts as false so that the true expected below must come from the call.
    bool onlyDefaulted = false;
    EXPECT_TRUE(Editor().IsPresentationModified(&onlyDefaulted));
    EXPECT_TRUE(onlyDefaulted);
    // Saving writes the defaults, after which nothing counts as modified.
    ASSERT_TRUE(Editor().Save());
    EXPECT_FALSE(Editor().IsPresentationModified(&onlyDefaulted));
}

TEST_F(CEditorControllerTest, ClosingRunsEveryStepAndPassesTheFirstFailureOn)
{
    TakeOverThreeSlides();
    calls.log.clear();
    // Stopping the media is the first step of closing, so a failure there shows that the later
    // steps run all the same. The exception reaches the caller only after they are done, with the
    // presentation already gone.
    media->failStop = true;
    EXPECT_THROW(Editor().ClosePresentation(), std::runtime_error);
    EXPECT_EQ(calls.Count("record.ReleaseRecording"), 1);
    EXPECT_EQ(calls.Count("playback.Close"), 1);
    EXPECT_FALSE(Editor().GetPresentation());
}

TEST_F(CEditorControllerTest, MembersReachTheControllerWhileItIsBeingBuilt)
{
    CCommandsList* seenHistory = nullptr;
    IPresentationCursor* seenCursor = nullptr;
    controller::SModeControllerFactory factory = controller::DefaultModeControllerFactory();
    // The original maker is copied out first and captured by value. Calling factory.media inside
    // the new lambda would call the lambda itself without end.
    auto makeMedia = factory.media;
    factory.media = [&, makeMedia] {
        // As the media controller's bases do: state and cursor during construction.
        seenCursor = &controller::CEditor::Instance().GetPresentationCursor();
        return makeMedia();
    };
    auto makePlayback = factory.playback;
    factory.playback = [&, makePlayback] {
        seenHistory = &controller::CEditor::Instance().GetCommands();
        return makePlayback();
    };
    // Has to come before the first Editor() call, since the factory is used only while the editor
    // is built.
    controller::CEditor::SetModeControllerFactory(factory);

    controller::CEditor& editor = Editor();
    // Equal addresses show that the history and the cursor already existed when the controllers
    // were made and weren't replaced afterwards.
    EXPECT_EQ(seenHistory, &editor.GetCommands());
    EXPECT_EQ(seenCursor, &editor.GetPresentationCursor());
    // Ends the editor built with these capturing lambdas while the locals they refer to still
    // exist.
    controller::CEditor::DestroyInstanceForTesting();
}

} // namespace
