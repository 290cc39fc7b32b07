/*
 * Records from a simulated microphone over the middle of an existing audio track and checks how
 * the track is split around the recording. A manual clock drives the capture, so the test decides
 * how much time passes. The recording runs through the editor's record controller, and its result
 * is read back from the narration's tracks and from the command history. The whole change has to
 * undo and redo as one step.
 */
#include <libtamberly/CommandsList.h>
#include <libtamberly/Editor.h>
#include <libtamberly/ICommand.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ModeControllerFactory.h>

#include "CaptureListener.h"
#include "EditorFixture.h"
#include "SimulatedDevices.h"

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace libtamberly::test {
namespace {

using Spans = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// The editor with its own record controller; the other mode controllers idle.
class EditorRecordingTest : public CEditorTest {
protected:
    // The editor takes its mode controllers from the factory while it is being built, so the
    // factory is set before the test first calls Editor().
    void SetUp() override
    {
        CEditorTest::SetUp();
        controller::CEditor::SetModeControllerFactory(controller::DefaultModeControllerFactory());
    }

    // Lists start and duration of each audio track, sorted by start, so that the comparison
    // doesn't depend on the order in which the pieces were added.
    Spans AudioSpans()
    {
        Spans spans;
        const auto tracks = Editor().GetPresentation()->GetNarration()->GetAudioTracks();
        for (unsigned int i = 0; i < tracks->GetCount(); ++i)
            spans.emplace_back(tracks->GetTrack(i)->GetStartTime(), tracks->GetTrack(i)->GetDuration());
        std::sort(spans.begin(), spans.end());
        return spans;
    }

    // Declared before useClock, which refers to it: members are destroyed in reverse order, so the
    // scoped clock goes first.
    win32::ManualClock clock{1000000000, 130000000000000000};
    win32::ScopedClock useClock{clock};
};

TEST_F(EditorRecordingTest, RecordingOverTheMiddleOfATrackIsOneUndoStep)
{
    dshow::testing::SMicrophone microphone;
    microphone.formats = {{1, 8000, 16}};
    testing::CSimulatedDevices devices({}, {microphone});
    TakeOverThreeSlides();
    Editor().GetPresentation()->GetNarration()->GetAudioTracks()->Add(
        boost::shared_ptr<libpresentation::media::IAudioTrack>(
            new libpresentation::media::CAudioTrack(folder.Path(L"old.wav"), 0, 10000, 0, 0, 1, 8000)));

    IRecordController& recording = Editor().GetRecordController();
    testing::CCaptureListener listener;
    recording.AddCaptureListener(&listener);
    recording.Start(IRecordController::kRecordAudio, 4000);
    // Waits for 16000 samples, which is two seconds at 8000 per second. More may arrive before the
    // stop.
    ASSERT_TRUE(listener.AdvanceUntil(clock, 1000000, [&] { return listener.samples >= 2 * 8000; }));
    // The listener is a local, so it is taken off the controller before the test goes on.
    recording.RemoveCaptureListener(&listener);
    // The path is read from the recorder while the recording still runs, before Stop.
    const std::wstring path = recording.GetRecorder(IRecordController::kRecordAny)->GetOutputPath();
    recording.Stop(nullptr);

    // The length comes from the written file because the recording may run past 2000 ms. With
    // exactly 2000 the spans would be 0 for 4000, 4000 for 2000 and 6000 for 4000, which together
    // still cover the old 10000 ms.
    const std::uint32_t recorded = GetMediaDurationMs(path);
    EXPECT_GE(recorded, 2000u);
    EXPECT_EQ(AudioSpans(), (Spans{{0, 4000}, {4000, recorded}, {4000 + recorded, 6000 - recorded}}));
    CCommandsList& history = Editor().GetCommands();
    ASSERT_EQ(history.GetUndoCount(), 1u);
    EXPECT_EQ(history.GetUndoCommand(0)->GetDescription(), Translate(L"TQ_CMD_DESCR_RECORD_AUDIO_TRACK"));
    // Without this check the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(history.GetUndoCommand(0)->GetDescription().empty());

    history.Undo(1);
    EXPECT_EQ(AudioSpans(), (Spans{{0, 10000}}));
    history.Redo(1);
    EXPECT_EQ(AudioSpans().size(), 3u);
}

} // namespace
} // namespace libtamberly::test
