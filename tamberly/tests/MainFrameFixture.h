#pragma once

// The main window as the launch makes it, over the editor with recording
// doubles of the mode controllers, the shipped language file and answered
// message boxes.

#include "EditorFixture.h"

#include <tamberly/MainFrame.h>
#include <tamberly/Tamberly.h>

#include <libtamberly/IMediaController.h>

#include <win32/message_box.h>

#include <string>
#include <vector>

namespace libtamberly::test {

/// Records every command it is given.
class CRecordingMediaController : public IMediaController {
public:
    explicit CRecordingMediaController(SCalls& calls) : calls_(calls) {}
    void Stop(bool) override { calls_.Add("media.Stop"); }
    void Suspend() override {}
    void Resume() override {}
    void StartSlideSync() override { calls_.Add("media.StartSlideSync"); }
    void Play() override {}
    void ToggleRecordAudio() override {}
    void ToggleRecordVideo() override {}
    void Pause() override {}
    void PlayPause() override { calls_.Add("media.PlayPause"); }
    void StartSync() override { calls_.Add("media.StartSync"); }
    void StartSyncRecordAudio() override { calls_.Add("media.StartSyncRecordAudio"); }
    void StartSyncRecordVideo() override { calls_.Add("media.StartSyncRecordVideo"); }
    std::uint32_t GetStartPosition() const override { return kNoPosition; }
    void SetStartPosition(std::uint32_t) override {}

private:
    SCalls& calls_;
};

/// A synchronised run that is under way; it records its commands.
class CRunningSyncController : public CFakeSyncController {
public:
    explicit CRunningSyncController(SCalls& calls) : CFakeSyncController(calls), calls_(calls) {}
    bool IsIdle() const override { return false; }
    void Toggle() override { calls_.Add("sync.Toggle"); }
    void StopPass() override { calls_.Add("sync.StopPass"); }
    void GotoSlide(int index) override { calls_.Add("sync.GotoSlide " + std::to_string(index)); }

private:
    SCalls& calls_;
};

class CMainFrameTest : public CEditorTest {
protected:
    void AdjustFactory(controller::SModeControllerFactory& factory) override;
    void SetUp() override;
    void TearDown() override;

    /// Three slides (0-10 s, 10-30 s, 30-35 s), an audio track at 2-8 s and a
    /// video track at 12-26 s, handed to the main window.
    void LoadPresentation();
    /// Runs what is queued for the thread.
    void Pump();
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
    /// A click on the ribbon control: a check box toggles, then the command goes to the window.
    void Click(const std::wstring& id);
    /// The next message box is answered with `answer`.
    void Answer(int answer) { answer_ = answer; }

    CTamberly app;
    CMainFrame* frame = nullptr;
    CComPtr<ppt::CPresentation> presentation;

private:
    int answer_ = IDOK;
};

} // namespace libtamberly::test
