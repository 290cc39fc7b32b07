#pragma once

#include <libtamberly/IMediaCapture.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

namespace libtamberly {

/// Hands every capture report to a set of listeners. Reports come on the
/// streaming threads while listeners come and go on the application thread:
/// the set is guarded, and a listener being called holds up its own removal,
/// so a removed listener may be destroyed at once.
template <class TInterface>
class CMediaCaptureListener : public TInterface {
public:
    using IListener = recorder::IMediaCapture::IListener;

    void AddCaptureListener(IListener* listener) override
    {
        std::lock_guard<std::recursive_mutex> lock(listenersLock_);
        listeners_.insert(listener);
    }
    void RemoveCaptureListener(IListener* listener) override
    {
        std::lock_guard<std::recursive_mutex> lock(listenersLock_);
        listeners_.erase(listener);
    }

    void OnVideoFormat(int width, int height, double framesPerSecond) override
    {
        ForEach([&](IListener& listener) { listener.OnVideoFormat(width, height, framesPerSecond); });
    }
    void OnAudioFormat(int channels, int sampleRate) override
    {
        ForEach([&](IListener& listener) { listener.OnAudioFormat(channels, sampleRate); });
    }
    /// Every listener is asked; true when one wants the picture.
    bool WantsVideoFrame(double timeSeconds) override
    {
        bool wanted = false;
        ForEach([&](IListener& listener) { wanted = listener.WantsVideoFrame(timeSeconds) || wanted; });
        return wanted;
    }
    void OnVideoFrame(double timeSeconds, const unsigned char* picture) override
    {
        ForEach([&](IListener& listener) { listener.OnVideoFrame(timeSeconds, picture); });
    }
    void OnAudioSamples(unsigned int firstSample, unsigned int samplesPerChannel, const short* samples) override
    {
        ForEach([&](IListener& listener) { listener.OnAudioSamples(firstSample, samplesPerChannel, samples); });
    }

private:
    // A listener may remove itself (or another) from inside its call: the
    // walk goes over a copy and skips the ones no longer in the set.
    template <class TCall>
    void ForEach(TCall call)
    {
        std::lock_guard<std::recursive_mutex> lock(listenersLock_);
        const std::vector<IListener*> snapshot(listeners_.begin(), listeners_.end());
        for (IListener* listener : snapshot) {
            if (listeners_.count(listener))
                call(*listener);
        }
    }

    std::set<IListener*> listeners_;
    std::recursive_mutex listenersLock_;
};

} // namespace libtamberly
