/*
 * Records the engine's callbacks under one lock and moves the virtual clock until a test's
 * condition holds. The callbacks fill the public fields, and those for pictures and samples also
 * wake AdvanceUntil, the waiting side. The format callbacks have to come before the first data,
 * because the sizes of pictures and sample runs are worked out from what they stored.
 */
#include "CaptureListener.h"

#include <chrono>

namespace libtamberly::testing {

void CCaptureListener::OnVideoFormat(int w, int h, double fps)
{
    std::lock_guard<std::mutex> guard(lock);
    width = w;
    height = h;
    framesPerSecond = fps;
}

void CCaptureListener::OnAudioFormat(int c, int rate)
{
    std::lock_guard<std::mutex> guard(lock);
    channels = c;
    sampleRate = rate;
}

bool CCaptureListener::WantsVideoFrame(double)
{
    std::lock_guard<std::mutex> guard(lock);
    // Refused pictures are counted too, but wake nobody. Zero is tested first, which keeps it out
    // of the modulo.
    return wantEvery > 0 && asked++ % wantEvery == 0;
}

void CCaptureListener::OnVideoFrame(double timeSeconds, const unsigned char* picture)
{
    std::lock_guard<std::mutex> guard(lock);
    pictureTimes.push_back(timeSeconds);
    firstPixels.emplace_back(picture, picture + 3);
    // Touch the whole picture, so that a short buffer shows under the sanitizer.
    volatile unsigned char last = picture[static_cast<size_t>(width) * height * 3 - 1];
    (void)last;
    changed_.notify_all();
}

void CCaptureListener::OnAudioSamples(unsigned int firstSample, unsigned int samplesPerChannel, const short* data)
{
    std::lock_guard<std::mutex> guard(lock);
    if (firstSample != samples)
        samplesContiguous = false;
    samples += samplesPerChannel;
    // Keeps the first 64 values over all channels together, which is 32 frames of stereo.
    for (unsigned int i = 0; i < samplesPerChannel * static_cast<unsigned int>(channels) && firstSamples.size() < 64;
         ++i)
        firstSamples.push_back(data[i]);
    changed_.notify_all();
}

bool CCaptureListener::AdvanceUntil(win32::ManualClock& clock, unsigned long long step,
                                    const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::unique_lock<std::mutex> guard(lock);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // The callbacks take this same lock, so holding it while the clock moves could block them.
        guard.unlock();
        clock.Advance(step);
        guard.lock();
        // The timeout covers changes that notify nobody, such as a refused picture.
        changed_.wait_for(guard, std::chrono::milliseconds(20), done);
    }
    return true;
}

} // namespace libtamberly::testing
