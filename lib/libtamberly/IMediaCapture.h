#pragma once

#include <win32/user_types.h>

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>

namespace libtamberly::recorder {

class IAudioDevice;
class IVideoDevice;

/// Records one camera and one microphone into one file and shows the camera
/// in a window. Every operation runs on the application thread and throws
/// CMediaRecorderException (or the media engine's CException) when it fails.
class IMediaCapture {
public:
    /// What a capture reports. The format calls come on the application
    /// thread while a capture starts; the rest on the streaming threads, one
    /// call at a time.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnVideoFormat(int width, int height, double framesPerSecond) = 0;
        virtual void OnAudioFormat(int channels, int sampleRate) = 0;
        /// Asked for every picture; only wanted pictures are converted for the listener.
        virtual bool WantsVideoFrame(double timeSeconds) = 0;
        /// `picture` is width x height x 3 bytes of packed 24-bit BGR rows, top row first.
        virtual void OnVideoFrame(double timeSeconds, const unsigned char* picture) = 0;
        /// `firstSample` counts samples per channel since the capture started;
        /// `samples` are interleaved signed 16-bit values.
        virtual void OnAudioSamples(unsigned int firstSample, unsigned int samplesPerChannel, const short* samples) = 0;
    };

    virtual ~IMediaCapture() = default;
    /// Throws "can't change path while capture" while capturing or paused.
    virtual void SetOutputPath(const std::wstring& path) = 0;
    virtual void SetPreviewWindow(HWND window) = 0;
    virtual void SetPreviewRect(int left, int top, int width, int height) = 0;
    virtual void StartPreview() = 0;
    /// Records to the output path; after Pause it only resumes.
    virtual void StartCapture() = 0;
    virtual void Pause() = 0;
    /// Stops, finishes the file and releases everything; safe in every state.
    virtual void Stop() = 0;
    /// Only while stopped; null clears the device.
    virtual void SetVideoDevice(const boost::shared_ptr<IVideoDevice>& device) = 0;
    virtual void SetAudioDevice(const boost::shared_ptr<IAudioDevice>& device) = 0;
    /// Not owned; set before a start.
    virtual void SetListener(IListener* listener) = 0;
    /// Called once, on a streaming thread, when writing the file fails while
    /// capturing (a full disk): nothing more is written from then on, and what
    /// was written is kept. Set before a start.
    virtual void SetWriteFailureHandler(std::function<void(const std::wstring& message)> handler) = 0;
};

boost::shared_ptr<IMediaCapture> CreateMediaCapture();

} // namespace libtamberly::recorder
