// Repainting the timeline's track rows (two audio rows and a video row, 1920
// pixels wide) over a two-hour narration from their cached bitmaps: at rest,
// auto-scrolling by 20 pixels a frame, and scrolled by a whole page, at
// several zoom levels, each measured once its bitmaps and data are made. The
// media fixtures are in $BENCH_DATA; the caches go to the temporary folder.
// A frame waits only for the interface thread, so that thread's processor time
// is the repaint's; the thumbnails and waveforms a scroll brings into view are
// loaded by workers, whose processor time is shown apart.

#include "BenchTools.h"
#include "FakeTimelineView.h"

#include <libtamberly/AmplitudeThreadsPool.h>
#include <libtamberly/AudioTracksVizualizer.h>
#include <libtamberly/IScrollable.h>
#include <libtamberly/TracksBitmapsCollection.h>
#include <libtamberly/TracksVizualizerUtils.h>
#include <libtamberly/VideoTracksVizualizer.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CVideoTrack.h>

#include <mfc/dc.h>

#include <win32/path.h>
#include <win32/thread.h>

#include <boost/make_shared.hpp>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

using namespace libtamberly;
using libpresentation::media::IMediaTrack;

constexpr int kWidth = 1920;
constexpr int kHeight = 40 + 40 + 110;
constexpr std::uint32_t kNarration = 2 * 3600 * 1000;
constexpr std::uint32_t kClip = 60000;

class CNoScrolling : public IScrollable {
public:
    void AutoScrollAtCursor() override {}
    void StopAutoScroll() override {}
    void SetAutoScrollForPoint(int, int, unsigned) override {}
    void AddScrollListener(IScrollListener*) override {}
    void RemoveScrollListener(IScrollListener*) override {}
};

/// A row over tracks of its own in place of the open presentation's.
template <class Row>
class CBenchRow : public Row {
public:
    using Row::Row;
    std::vector<IMediaTrack*> tracks;

protected:
    std::vector<IMediaTrack*> GetRowTracks() const override { return tracks; }
};

struct SFrame {
    CDC dc;
    CBitmap bitmap;
    CDC screen;
    CBitmap screenBitmap;
    SFrame()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        dc.SelectObject(&bitmap);
        screen.CreateCompatibleDC(nullptr);
        screenBitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        screen.SelectObject(&screenBitmap);
    }
};

class CBench {
public:
    CBench(const std::wstring& wav, const std::wstring& mkv, std::uint32_t scale)
        : scale_(scale), view_(scale, 0, kWidth, kNarration), utils_(&view_)
    {
        for (std::uint32_t start = 0; start + kClip <= kNarration; start += kClip) {
            first_.push_back(boost::make_shared<libpresentation::media::CAudioTrack>(wav, start, kClip, 0, 0, 1, 8000));
            second_.push_back(boost::make_shared<libpresentation::media::CAudioTrack>(wav, start + kClip / 2, kClip, 0,
                                                                                      kClip / 2, 1, 8000));
            auto video = boost::make_shared<libpresentation::media::CVideoTrack>(mkv, start, kClip, 0, 0, 128, 72, 1.0);
            video->SetAudio(1, 8000);
            videos_.push_back(video);
        }
        for (std::size_t i = 0; i < first_.size(); ++i) {
            audioA_.tracks.push_back(first_[i].get());
            audioB_.tracks.push_back(second_[i].get());
            video_.tracks.push_back(videos_[i].get());
        }
        audioA_.Reset();
        audioB_.Reset();
        video_.Reset();
    }

    /// One frame as the window paints it: the rows into the back buffer, then
    /// the buffer to the screen. True when everything was there.
    bool Paint()
    {
        frame_.dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
        frame_.dc.SetViewportOrg(0, 0);
        bool complete = audioA_.Draw(frame_.dc, RECT{0, 2, kWidth, 38});
        frame_.dc.SetViewportOrg(0, 40);
        complete = audioB_.Draw(frame_.dc, RECT{0, 2, kWidth, 38}) && complete;
        frame_.dc.SetViewportOrg(0, 80);
        complete = video_.Draw(frame_.dc, RECT{0, 2, kWidth, 108}) && complete;
        frame_.dc.SetViewportOrg(0, 0);
        frame_.screen.BitBlt(0, 0, kWidth, kHeight, &frame_.dc, 0, 0, SRCCOPY);
        return complete;
    }

    void PaintUntilComplete()
    {
        for (int i = 0; i < 60000; ++i) {
            if (Paint())
                return;
            Sleep(5);
        }
        throw std::runtime_error("the rows never completed");
    }

    void Place(std::uint32_t start)
    {
        view_.SetViewStart(start);
        view_.SetViewEnd(start + scale_ * kWidth);
    }

    void Measure()
    {
        const std::uint32_t scale = scale_;
        const std::uint32_t page = scale * kWidth;
        const std::uint32_t start = kNarration / 2 > page ? kNarration / 2 - page / 2 : 0;
        Place(start);
        const double first = bench::ThreadSeconds([&] { Paint(); });
        PaintUntilComplete();
        constexpr int kFrames = 50;
        const double still = bench::ThreadSeconds([&] {
            for (int i = 0; i < kFrames; ++i)
                Paint();
        });
        const auto scroll = [&] {
            for (int i = 0; i < kFrames; ++i) {
                Place(start + static_cast<std::uint32_t>(i + 1) * 20 * scale);
                Paint();
            }
        };
        double scrolled = 0.0;
        const double loads = bench::Seconds([&] { scrolled = bench::ThreadSeconds(scroll); }) - scrolled;
        // A page on, once its data is there: a whole repaint of the bitmaps.
        const std::uint32_t next = std::min(kNarration - page, start + page);
        Place(next);
        PaintUntilComplete();
        Place(start);
        PaintUntilComplete();
        const double paged = bench::ThreadSeconds([&] {
            for (int i = 0; i < kFrames; ++i) {
                Place(i % 2 == 0 ? next : start);
                Paint();
            }
        });
        std::printf("scale %5u ms/px: first paint %7.2f ms, still %6.2f ms/frame, 20 px scroll %6.2f ms/frame, "
                    "page scroll %6.2f ms/frame (interface thread's processor time); workers' loads while "
                    "scrolling %6.2f ms/frame\n",
                    scale, first * 1000, still * 1000 / kFrames, scrolled * 1000 / kFrames, paged * 1000 / kFrames,
                    loads * 1000 / kFrames);
    }

private:
    std::uint32_t scale_;
    test::CFakeTimelineView view_;
    CTracksVizualizerUtils utils_;
    CNoScrolling scroll_;
    CTracksBitmapsCollection bitmaps_;
    CAmplitudeThreadsPool amplitudes_;
    std::vector<boost::shared_ptr<libpresentation::media::IAudioTrack>> first_;
    std::vector<boost::shared_ptr<libpresentation::media::IAudioTrack>> second_;
    std::vector<boost::shared_ptr<libpresentation::media::IVideoTrack>> videos_;
    CBenchRow<CAudioTracksVizualizer> audioA_{scroll_, bitmaps_, utils_, amplitudes_, nullptr};
    CBenchRow<CAudioTracksVizualizer> audioB_{scroll_, bitmaps_, utils_, amplitudes_, nullptr};
    CBenchRow<CVideoTracksVizualizer> video_{scroll_, bitmaps_, utils_, amplitudes_, nullptr};
    SFrame frame_;
};

} // namespace

int main()
{
    try {
        const std::string folder = bench::DataFolder();
        const std::string wav = folder + "/minute-8000-mono.wav";
        const std::string mkv = folder + "/minute-128x72.mkv";
        bench::MakeFixture(wav, "ffmpeg -nostdin -hide_banner -loglevel error -f lavfi -i "
                                "'aevalsrc=0.6*sin(2*PI*180*t)*abs(sin(PI*t/0.37)):s=8000:d=60' -c:a pcm_s16le '" +
                                    wav + "'");
        bench::MakeFixture(mkv, "ffmpeg -nostdin -hide_banner -loglevel error -f lavfi -i testsrc=s=128x72:r=25:d=60 "
                                "-f lavfi -i 'sine=f=300:r=8000:d=60' -c:v mjpeg -q:v 5 -c:a pcm_s16le -ac 1 '" +
                                    mkv + "'");
        // Each zoom with rows of its own, as after a zoom once its bitmaps are made.
        for (const std::uint32_t scale : {3750u, 1000u, 100u, 10u})
            CBench(win32::FromLinuxPath(wav), win32::FromLinuxPath(mkv), scale).Measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_timeline_repaint: %s\n", error.what());
        return 1;
    }
    return 0;
}
