#pragma once

#include <libtamberly/IMediaCapture.h>

#include <win32/clock.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace libtamberly::testing {

/// Records what a capture reports, from whichever thread, and lets a test
/// wait for it while the virtual clock moves.
class CCaptureListener : public recorder::IMediaCapture::IListener {
public:
    void OnVideoFormat(int width, int height, double framesPerSecond) override;
    void OnAudioFormat(int channels, int sampleRate) override;
    bool WantsVideoFrame(double timeSeconds) override;
    void OnVideoFrame(double timeSeconds, const unsigned char* picture) override;
    void OnAudioSamples(unsigned int firstSample, unsigned int samplesPerChannel, const short* samples) override;

    /// Advances `clock` by `step` 100-ns units until `done` holds (under the lock); false after 60 s of real time.
    bool AdvanceUntil(win32::ManualClock& clock, unsigned long long step, const std::function<bool()>& done);

    std::mutex lock;
    int width = 0, height = 0, channels = 0, sampleRate = 0;
    double framesPerSecond = 0.0;
    /// Every n-th picture is wanted (1: all, 0: none).
    int wantEvery = 1;
    int asked = 0;
    std::vector<double> pictureTimes;
    /// The first pixel's blue, green and red of each picture.
    std::vector<std::vector<unsigned char>> firstPixels;
    /// Samples per channel received, and where the next run should start.
    unsigned long long samples = 0;
    bool samplesContiguous = true;
    std::vector<short> firstSamples;

private:
    std::condition_variable changed_;
};

} // namespace libtamberly::testing
