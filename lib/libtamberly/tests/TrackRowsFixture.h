#pragma once

// The track rows over an open presentation of three slides (0-10 s, 10-30 s
// with a 1 s transition and steps of 9 and 10 s, 30-35 s), a fixed view of
// 10 ms per pixel from 0, and doubles of the window's scrolling, of the
// playback volumes and of the recorders.

#include "EditorFixture.h"
#include "FakeTimelineView.h"

#include <libtamberly/AmplitudeThreadsPool.h>
#include <libtamberly/AudioTracksVizualizer.h>
#include <libtamberly/ITrackVizualizer.h>
#include <libtamberly/MainWindowLink.h>
#include <libtamberly/TracksBitmapsCollection.h>
#include <libtamberly/TracksVizualizerUtils.h>
#include <libtamberly/VideoTracksVizualizer.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CVideoTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/IVideoTracks.h>

#include <mfc/dc.h>

#include <MediaFixtures.h>

#include <win32/input.h>
#include <win32/path.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace libtamberly::test {

/// What the rows asked of the window's scrolling.
class CFakeScrollable : public IScrollable {
public:
    void AutoScrollAtCursor() override { log.push_back("auto"); }
    void StopAutoScroll() override { log.push_back("stop"); }
    void SetAutoScrollForPoint(int x, int, unsigned flags) override
    {
        log.push_back("point " + std::to_string(x) + " " + std::to_string(flags));
    }
    void AddScrollListener(IScrollListener* listener) override { listeners.push_back(listener); }
    void RemoveScrollListener(IScrollListener* listener) override
    {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }
    std::vector<std::string> log;
    std::vector<IScrollListener*> listeners;
};

/// Playback at full volume unless told otherwise, so that rows are not shown muted.
class CLoudPlayback : public CFakePlaybackController {
public:
    using CFakePlaybackController::CFakePlaybackController;
    double GetAudioVolume() const override { return audioVolume; }
    double GetVideoVolume() const override { return videoVolume; }
    double audioVolume = 1.0;
    double videoVolume = 1.0;
};

/// A recording of either kind that the test grows.
class CGrowingRecorder : public CFakeRecorder {
public:
    std::wstring GetOutputPath() const override { return path; }
    int GetVideoWidth() const override { return width; }
    int GetVideoHeight() const override { return height; }
    boost::shared_ptr<math::CRecordAmplitudeCalculator>
    GetAmplitudeCalculator(const boost::shared_ptr<CMediaTrackCache>&) override
    {
        return calculator;
    }
    std::wstring path;
    int width = 0;
    int height = 0;
    boost::shared_ptr<math::CRecordAmplitudeCalculator> calculator;
};

/// Answers GetRecorder by the type recorded.
class CTypedRecordController : public CFakeRecordController {
public:
    using CFakeRecordController::CFakeRecordController;
    IMediaRecorder* GetRecorder(int type) override
    {
        if (!current)
            return nullptr;
        return type == kRecordAny || type == currentType ? current : nullptr;
    }
    IMediaRecorder* current = nullptr;
    int currentType = kRecordNone;
};

/// The main window's key tips as the rows switch them.
struct SKeyTipsWindow : IMainWindowLink {
    void UpdateRecordButtons() override {}
    void EnableRibbonKeyTips(bool enable) override { switches.push_back(enable); }
    std::vector<bool> switches;
};

/// Holds a key down (for GetKeyState) for its lifetime.
class CHeldKey {
public:
    explicit CHeldKey(int key) : key_(key) { Set(0x80); }
    ~CHeldKey() { Set(0); }
    CHeldKey(const CHeldKey&) = delete;
    CHeldKey& operator=(const CHeldKey&) = delete;

private:
    void Set(BYTE value)
    {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[key_] = value;
        SetKeyboardState(keys);
    }
    int key_;
};

/// A 32-bit picture to paint rows into.
class CCanvas {
public:
    CCanvas(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(width, height, 1, 32, nullptr);
        old_ = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    ~CCanvas() { dc.SelectObject(old_); }
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;
    COLORREF At(int x, int y) const { return dc.GetPixel(x, y) & 0xFFFFFF; }

    CDC dc;
    CBitmap bitmap;

private:
    CBitmap* old_;
};

class CTrackRowsTest : public CEditorTest {
protected:
    /// The audio row's tracks lie 2 .. 38 px in the row, whose top is at 65 px.
    static constexpr int kAudioTop = 65;
    static constexpr RECT kAudioRow{0, 2, 1000, 38};

    void AdjustFactory(controller::SModeControllerFactory& factory) override
    {
        factory.playback = [this] {
            auto made = std::make_unique<CLoudPlayback>(calls);
            loud = made.get();
            playback = made.get();
            return made;
        };
        factory.record = [this] {
            auto made = std::make_unique<CTypedRecordController>(calls);
            recorders = made.get();
            record = made.get();
            return made;
        };
    }

    void SetUp() override
    {
        CEditorTest::SetUp();
        TakeOverThreeSlides();
        amplitudes = std::make_unique<CAmplitudeThreadsPool>();
        audio = std::make_unique<CAudioTracksVizualizer>(scroll, bitmaps, utils, *amplitudes, nullptr);
    }

    void TearDown() override
    {
        SetMainWindowLink(nullptr);
        video.reset();
        audio.reset();
        amplitudes.reset();
        CEditorTest::TearDown();
    }

    libpresentation::media::IAudioTracks& AudioTracks()
    {
        return *Editor().GetPresentation()->GetNarration()->GetAudioTracks();
    }

    /// A track of a file that may not exist (its waveform is flat).
    libpresentation::media::IAudioTrack* AddAudio(std::uint32_t start, std::uint32_t media, std::uint32_t trimStart = 0,
                                                  std::uint32_t trimEnd = 0, const std::wstring& path = L"")
    {
        const std::wstring file = path.empty() ? L"Z:\\missing" + std::to_wstring(++files_) + L".wav" : path;
        auto track =
            boost::make_shared<libpresentation::media::CAudioTrack>(file, start, media, trimStart, trimEnd, 1, 8000);
        AudioTracks().Add(track);
        AudioTracks().Sort();
        return track.get();
    }

    ITrackVizualizer& PainterOf(const CTracksVizualizerImpl& row, const libpresentation::media::IMediaTrack* track)
    {
        for (const auto& painter : row.GetPainters())
            if (painter->GetTrack() == track)
                return *painter;
        throw std::logic_error("no painter");
    }

    // Input to the audio row at a row y (window y = row y + 65).
    void Move(int x, UINT flags = 0, int y = 10) { audio->OnMouseMove(flags, POINT{x, kAudioTop + y}); }
    bool Press(int x, UINT flags = MK_LBUTTON, int y = 10)
    {
        Move(x, flags & ~static_cast<UINT>(MK_LBUTTON), y);
        return audio->OnLButtonDown(flags, POINT{x, kAudioTop + y});
    }
    bool Release(int x, UINT flags = 0, int y = 10) { return audio->OnLButtonUp(flags, POINT{x, kAudioTop + y}); }
    /// Press, move in steps (painting after each, as the window does) and release.
    bool Drag(int from, int to, UINT flags = MK_LBUTTON, int y = 10, int toY = -1)
    {
        Press(from, flags, y);
        const int endY = toY < 0 ? y : toY;
        for (int step = 1; step <= 4; ++step) {
            Move(from + (to - from) * step / 4, flags, y + (endY - y) * step / 4);
            Paint();
        }
        return Release(to, flags & ~static_cast<UINT>(MK_LBUTTON), endY);
    }
    bool Paint()
    {
        CCanvas canvas(1000, 40);
        return audio->Draw(canvas.dc, kAudioRow);
    }
    std::size_t UndoCount() { return Editor().GetCommands().GetUndoCount(); }

    /// A 128 x 72 video of 25 pictures a second with mono 8 kHz sound; its path as the program names it.
    static std::wstring WriteCameraVideo(const fixtures::CTempFolder& folder, int seconds)
    {
        fixtures::SMatroskaSpec spec;
        spec.width = 128;
        spec.height = 72;
        spec.pictures = 25 * seconds;
        spec.sound.channels = 1;
        spec.sound.sampleRate = 8000;
        spec.sound.seconds = seconds;
        fixtures::WriteMatroska(folder.Path("camera.mkv"), spec);
        return win32::FromLinuxPath(folder.Path("camera.mkv"));
    }

    /// Shows 10 s from `start`.
    void PlaceView(std::uint32_t start)
    {
        view.SetViewStart(start);
        view.SetViewEnd(start + 10000);
    }

    CFakeTimelineView view{10, 0, 1000, 100000};
    CTracksVizualizerUtils utils{&view};
    CFakeScrollable scroll;
    CTracksBitmapsCollection bitmaps;
    std::unique_ptr<CAmplitudeThreadsPool> amplitudes;
    std::unique_ptr<CAudioTracksVizualizer> audio;
    std::unique_ptr<CVideoTracksVizualizer> video;
    CLoudPlayback* loud = nullptr;
    CTypedRecordController* recorders = nullptr;

private:
    int files_ = 0;
};

} // namespace libtamberly::test
