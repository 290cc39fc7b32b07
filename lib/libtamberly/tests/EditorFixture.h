/*
 * Gives a test an editor whose controllers it can watch and steer. SetUp installs a factory whose
 * functions hand each double over to the editor and keep a raw pointer to it in the fixture. The
 * doubles write to one shared log, so a test can check the order of calls across controllers, and
 * flags on them make chosen calls throw. The sync controller is a CSyncController unless
 * AdjustFactory replaces it. TearDown destroys the editor before it undoes the rest of the setup.
 */
#pragma once

// The editor controller over presentations in the in-process PowerPoint, with
// mode controllers that only record what they are asked, a registry of its own,
// the shipped language file and answered message boxes.

#include <libtamberly/Editor.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/IMediaRecorder.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/ITrackRecordComplete.h>
#include <libtamberly/MediaCaptureListener.h>
#include <libtamberly/SyncController.h>

#include <libi18n/MessageTranslator.h>
#include <libi18n/Translate.h>

#include <powerpoint/standin.h>

#include <win32/message_box.h>
#include <win32/path.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <com/combase.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace libtamberly::test {

/// What the mode controller doubles were asked, in order.
struct SCalls {
    std::vector<std::string> log;
    void Add(const std::string& call) { log.push_back(call); }
    // Compares whole entries, arguments included: after Seek(500) the text "playback.Seek 500"
    // counts 1 and "playback.Seek" counts 0.
    int Count(const std::string& call) const
    {
        int count = 0;
        for (const auto& entry : log)
            count += entry == call;
        return count;
    }
};

// Logs the calls that have a body here; the empty ones leave no trace, so a test cannot tell from
// the log that they were made. The log is held by reference and must outlive the double.
class CFakeMediaController : public IMediaController {
public:
    explicit CFakeMediaController(SCalls& calls) : calls_(calls) {}
    void Stop(bool) override
    {
        calls_.Add("media.Stop");
        // Thrown after the entry is added, so a failed stop still shows in the log. The flag
        // argument is not logged.
        if (failStop)
            throw std::runtime_error("stop failed");
    }
    void Suspend() override { calls_.Add("media.Suspend"); }
    void Resume() override { calls_.Add("media.Resume"); }
    void StartSlideSync() override {}
    void Play() override {}
    void ToggleRecordAudio() override {}
    void ToggleRecordVideo() override {}
    void Pause() override {}
    void PlayPause() override {}
    void StartSync() override {}
    void StartSyncRecordAudio() override {}
    void StartSyncRecordVideo() override {}
    std::uint32_t GetStartPosition() const override { return startPosition; }
    void SetStartPosition(std::uint32_t position) override
    {
        calls_.Add("media.SetStartPosition " + std::to_string(position));
        startPosition = position;
    }
    bool failStop = false;
    std::uint32_t startPosition = kNoPosition;

private:
    SCalls& calls_;
};

// Keeps the last volumes and track mode as plain fields. Setting a volume is not logged, so tests
// read the field instead.
class CFakePlaybackController : public IPlaybackController {
public:
    explicit CFakePlaybackController(SCalls& calls) : calls_(calls) {}
    void SetVideoWindow(HWND) override {}
    void SetVideoRect(int, int, int, int) override {}
    void Play() override { calls_.Add("playback.Play"); }
    void Pause() override { calls_.Add("playback.Pause"); }
    void MoveTo(std::uint32_t position) override { calls_.Add("playback.MoveTo " + std::to_string(position)); }
    void Seek(std::uint32_t position) override { calls_.Add("playback.Seek " + std::to_string(position)); }
    void SetAudioVolume(double volume) override { audioVolume = volume; }
    void SetVideoVolume(double volume) override { videoVolume = volume; }
    double GetAudioVolume() const override { return audioVolume; }
    double GetVideoVolume() const override { return videoVolume; }
    void ReloadTracks() override { calls_.Add("playback.ReloadTracks"); }
    void Close() override { calls_.Add("playback.Close"); }
    void SetPlayLimit(std::uint32_t limit) override
    {
        // Logged as a signed number, so a limit of 0xFFFFFFFF reads as -1 in the expected text.
        calls_.Add("playback.SetPlayLimit " + std::to_string(static_cast<std::int32_t>(limit)));
    }
    std::uint32_t SetTrackMode(std::uint32_t mode) override
    {
        calls_.Add("playback.SetTrackMode " + std::to_string(mode));
        // Throws before the exchange, so the mode stays as it was although the call is in the log.
        if (failTrackMode)
            throw std::runtime_error("track mode failed");
        // Returns the mode that was set before: the first call with 2 returns 0 and the next one
        // returns 2.
        return std::exchange(trackMode, mode);
    }
    void OnCommand(const boost::shared_ptr<ICommand>&) override {}
    std::uint32_t trackMode = 0;
    bool failTrackMode = false;
    double audioVolume = 1.0;
    double videoVolume = 1.0;

private:
    SCalls& calls_;
};

// A recorder without media behind it: the test sets start and elapsed by hand, there is no
// amplitude calculator, and Complete does not call its sink.
class CFakeRecorder : public IMediaRecorder {
public:
    std::wstring GetOutputPath() const override { return L""; }
    std::uint32_t GetStartTime() const override { return start; }
    std::uint32_t GetElapsedMs() const override { return elapsed; }
    int GetAudioChannels() const override { return 0; }
    int GetAudioSampleRate() const override { return 0; }
    int GetVideoWidth() const override { return 0; }
    int GetVideoHeight() const override { return 0; }
    double GetVideoFrameRate() const override { return 0.0; }
    boost::shared_ptr<math::CRecordAmplitudeCalculator>
    GetAmplitudeCalculator(const boost::shared_ptr<CMediaTrackCache>&) override
    {
        return {};
    }
    void Complete(ITracksRecordComplete*) override {}
    std::uint32_t start = 0;
    std::uint32_t elapsed = 0;
};

// Acts out a recording: Start makes the recorder available and Stop takes it away and delivers the
// track the test prepared. Cancel and ReleaseRecording are logged but leave the recorder as it is.
class CFakeRecordController : public CMediaCaptureListener<IRecordController> {
public:
    explicit CFakeRecordController(SCalls& calls) : calls_(calls) {}
    bool HasPreviewWindow() const override { return false; }
    // Answers for kRecordAny; asking for another type gives null even while a recording runs.
    IMediaRecorder* GetRecorder(int type) override { return type == kRecordAny ? recorder : nullptr; }
    void ReleaseRecording() override { calls_.Add("record.ReleaseRecording"); }
    void Start(int type, std::uint32_t startTime) override
    {
        calls_.Add("record.Start " + std::to_string(type) + " " + std::to_string(startTime));
        // A failed start throws before the recorder is set, so GetRecorder goes on returning what
        // it did before the call.
        if (failStart)
            throw std::runtime_error("start failed");
        recorder = &running;
        running.start = startTime;
        recordedType = type;
    }
    void Resume() override { calls_.Add("record.Resume"); }
    void Pause() override { calls_.Add("record.Pause"); }
    /// Hands the sink `audioTrack` or `videoTrack` by the type recorded.
    void Stop(ITracksRecordComplete* sink) override
    {
        calls_.Add("record.Stop");
        // Cleared before the sink is called, so a sink that asks for the recorder already finds
        // none.
        recorder = nullptr;
        if (!sink)
            return;
        // The cast picks the interface for the type of track delivered. If the test set no track
        // for the recorded type, the sink is not called at all.
        if (recordedType == kRecordAudio && audioTrack)
            static_cast<ITrackRecordComplete<boost::shared_ptr<libpresentation::media::IAudioTrack>>*>(sink)
                ->OnTrackRecordComplete(audioTrack);
        if (recordedType == kRecordVideo && videoTrack)
            static_cast<ITrackRecordComplete<boost::shared_ptr<libpresentation::media::IVideoTrack>>*>(sink)
                ->OnTrackRecordComplete(videoTrack);
    }
    void StartVideoPreview() override { calls_.Add("record.StartVideoPreview"); }
    void Cancel() override { calls_.Add("record.Cancel"); }
    IMediaRecorder* recorder = nullptr;
    CFakeRecorder running;
    // Another name for running, not a second recorder.
    CFakeRecorder& started = running;
    int recordedType = 0;
    bool failStart = false;
    boost::shared_ptr<libpresentation::media::IAudioTrack> audioTrack;
    boost::shared_ptr<libpresentation::media::IVideoTrack> videoTrack;

private:
    SCalls& calls_;
};

// SetUp does not install this double; a test that wants it puts it in through AdjustFactory. It
// reports itself as idle whatever was started, and listeners are accepted but not called.
class CFakeSyncController : public ISyncController {
public:
    explicit CFakeSyncController(SCalls& calls) : calls_(calls) {}
    void Start(int kind, int mode) override
    {
        calls_.Add("sync.Start " + std::to_string(kind) + " " + std::to_string(mode));
    }
    void Stop(bool cancel) override { calls_.Add(cancel ? "sync.Stop true" : "sync.Stop false"); }
    void Toggle() override { calls_.Add("sync.Toggle"); }
    std::uint32_t AddListener(const Callback&) override { return 0; }
    void RemoveListener(std::uint32_t) override {}
    void AttachView(ISyncButtons*) override {}
    void Prepare() override {}
    void Begin(int, int) override {}
    int GetKind() const override { return kKindPreview; }
    void CloseSlideShow() override {}
    void EndRun(bool) override {}
    void SetHostWindow(HWND) override {}
    bool IsIdle() const override { return true; }
    bool IsIdleOrPreviewing() const override { return true; }
    void StopPass() override {}
    void GotoSlide(int) override {}
    HWND GetSlideShowWindow() const override { return nullptr; }

private:
    SCalls& calls_;
};

// Derived fixtures that override SetUp or TearDown have to call these too. The doubles refer to
// the log in this object, so the editor that owns them has to go before the fixture's members do.
class CEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A test without this fixture may have left the editor made, with the
        // real controllers (anything that reads the settings makes it): each
        // test starts from an editor over its own doubles.
        controller::CEditor::DestroyInstanceForTesting();
        // Comes before the application class is registered; TearDown runs the other way round,
        // revoking the class and then closing COM.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        cookie_ = ppt::RegisterApplicationClass();
        SetTranslator(libi18n::CreateMessageTranslator(win32::FromLinuxPath(SHIPPED_LANGUAGE_FILE)));
        // Answers each message box with OK and keeps its text, so a test does not wait for a user
        // and can check what was said. The previous policy is kept for TearDown.
        previousPolicy_ = win32::SetMessageBoxPolicy([this](const win32::MessageBoxRequest& request) {
            messages.push_back(request.text);
            return IDOK;
        });
        controller::SModeControllerFactory factory;
        // Ownership goes to the caller with the returned pointer; media is a view for the test and
        // stays null until this function runs.
        factory.media = [this] {
            auto made = std::make_unique<CFakeMediaController>(calls);
            media = made.get();
            return made;
        };
        factory.playback = [this] {
            auto made = std::make_unique<CFakePlaybackController>(calls);
            playback = made.get();
            return made;
        };
        factory.record = [this] {
            auto made = std::make_unique<CFakeRecordController>(calls);
            record = made.get();
            return made;
        };
        factory.sync = [] { return std::make_unique<CSyncController>(); };
        // Called after the defaults are filled in and before the factory is installed, so an
        // override can replace any entry. The raw pointer of a replaced double then stays null.
        AdjustFactory(factory);
        controller::CEditor::SetModeControllerFactory(std::move(factory));
    }

    void TearDown() override
    {
        // First, while COM, the application class, the message policy and the call log still exist
        // for anything the editor does as it goes.
        controller::CEditor::DestroyInstanceForTesting();
        // The lambdas of the old factory captured this fixture, which is about to be destroyed, so
        // they must not stay installed.
        controller::CEditor::SetModeControllerFactory(controller::DefaultModeControllerFactory());
        win32::SetMessageBoxPolicy(previousPolicy_);
        SetTranslator(nullptr);
        for (const auto& path : registered_)
            ppt::UnregisterPresentationFile(path);
        // Running gives null when the test did not start the application. Otherwise its
        // presentations are dropped so that they do not reach the next test.
        if (CComPtr<ppt::CApplication> running = ppt::CApplication::Running())
            running->Presentations().Clear();
        ppt::RevokeApplicationClass(cookie_);
        CoUninitialize();
    }

    /// Where a test puts a real controller in place of a double.
    virtual void AdjustFactory(controller::SModeControllerFactory&) {}

    // Has to be called after SetUp, as the factory must be installed by the time the editor is
    // made.
    controller::CEditor& Editor() { return controller::CEditor::Instance(); }

    /// A slide with a transition of `transition` ms (none for 0) and steps of
    /// these durations, as the slide tags of a saved narration give them.
    static void AddTimedSlide(ppt::CPresentation& presentation, std::uint32_t transition,
                              const std::vector<std::uint32_t>& steps)
    {
        ppt::CSlide& slide = *presentation.AddSlide();
        ppt::CShape* shape = slide.Shapes().AddShape(L"Box");
        // Starts at 1 because n steps are separated by n - 1 clicks: steps of 9000 and 10000 ms
        // need one click effect, a single step none.
        for (std::size_t i = 1; i < steps.size(); ++i) {
            ppt::CEffect& effect = *slide.TimeLine().MainSequence().AddEffect(shape);
            effect.Timing().triggerType = PowerPoint::msoAnimTriggerOnPageClick;
        }
        std::wstring timing;
        std::uint32_t sum = 0;
        for (std::uint32_t step : steps) {
            // Milliseconds become seconds with six decimals, so 9000 and 10000 give
            // "|9.000000|10.000000".
            timing += L"|" + std::to_wstring(step / 1000.0);
            sum += step;
        }
        slide.Tags().Set(L"TIMING", timing);
        // The sum leaves out the transition: the second slide below gets 19 s here and lasts 20 s
        // with its 1 s transition.
        slide.Tags().Set(L"GENSWF_ADVANCE_TIME", std::to_wstring(sum / 1000.0));
        if (transition != 0) {
            slide.Transition().entryEffect = PowerPoint::ppEffectFade;
            slide.Transition().duration = static_cast<float>(transition) / 1000.0f;
        }
    }

    /// Three slides: 0-10 s; 10-30 s with a 1 s transition and steps of 9 and
    /// 10 s; 30-35 s.
    static void BuildThreeSlides(ppt::CPresentation& presentation)
    {
        AddTimedSlide(presentation, 0, {10000});
        AddTimedSlide(presentation, 1000, {9000, 10000});
        AddTimedSlide(presentation, 0, {5000});
    }

    /// A file that Presentations.Open builds with `build`.
    std::wstring RegisterFile(const std::string& name, std::function<void(ppt::CPresentation&)> build)
    {
        // Widens the name one character at a time, so it has to be ASCII.
        const std::wstring path = folder.Path(std::wstring(name.begin(), name.end()));
        // The builder is stored and runs when the file is opened, so whatever it captures by
        // reference must still exist then.
        ppt::RegisterPresentationFile(path, std::move(build));
        // Remembered so that TearDown can unregister the path.
        registered_.push_back(path);
        return path;
    }

    /// A saved presentation of three slides in the running PowerPoint, taken over by the editor.
    CComPtr<ppt::CPresentation> TakeOverThreeSlides()
    {
        // Kept in a member so that the application outlives this call and lasts through the test.
        application = ppt::CApplication::Create();
        CComPtr<ppt::CPresentation> presentation = application->Presentations().Add(folder.Path(L"talk.pptx"));
        // The slides are added before the editor takes the presentation over, so it finds them
        // with their timings in place.
        BuildThreeSlides(*presentation);
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(Editor().SetPresentation(presentation, true));
        return presentation;
    }

    win32_testing::ScratchFolder folder;
    win32_testing::ScratchFolder registry;
    // Must be declared after registry, whose path it uses. Being destroyed first, it also lets go
    // of the variable before the folder goes.
    win32_testing::ScopedEnvironment registryEnvironment{"WIN32_REGISTRY_DIR", registry.LinuxPath().c_str()};
    CComPtr<ppt::CApplication> application;
    SCalls calls;
    std::vector<std::wstring> messages;
    // Not owned: these dangle once the editor has been destroyed.
    CFakeMediaController* media = nullptr;
    CFakePlaybackController* playback = nullptr;
    CFakeRecordController* record = nullptr;

private:
    DWORD cookie_ = 0;
    win32::MessageBoxPolicy previousPolicy_;
    std::vector<std::wstring> registered_;
};

} // namespace libtamberly::test
