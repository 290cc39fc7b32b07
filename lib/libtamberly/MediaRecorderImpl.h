#pragma once

#include <libtamberly/IMediaCapture.h>
#include <libtamberly/IMediaRecorder.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace libpresentation::media {
class IMediaTrack;
}

namespace libtamberly {

class CTimer;
class IRecordContext;

/// What both recorders share: they listen to the capture, remember its
/// formats and read the record controller's stopwatch. The format calls come
/// on the application thread while the capture starts, before any frame.
class CMediaRecorderImpl : public IMediaRecorder, public recorder::IMediaCapture::IListener {
public:
    /// Finishes the live waveform, so that its pool task ends.
    ~CMediaRecorderImpl() override;
    CMediaRecorderImpl(const CMediaRecorderImpl&) = delete;
    CMediaRecorderImpl& operator=(const CMediaRecorderImpl&) = delete;

    std::wstring GetOutputPath() const override { return outputPath_; }
    std::uint32_t GetStartTime() const override { return startTime_; }
    std::uint32_t GetElapsedMs() const override;
    int GetAudioChannels() const override { return audioChannels_; }
    int GetAudioSampleRate() const override { return audioSampleRate_; }
    int GetVideoWidth() const override { return videoWidth_; }
    int GetVideoHeight() const override { return videoHeight_; }
    double GetVideoFrameRate() const override { return videoFrameRate_; }
    boost::shared_ptr<math::CRecordAmplitudeCalculator>
    GetAmplitudeCalculator(const boost::shared_ptr<CMediaTrackCache>& cache) override;
    void Complete(ITracksRecordComplete*) override {}

    void OnVideoFormat(int width, int height, double framesPerSecond) override;
    void OnAudioFormat(int channels, int sampleRate) override;
    bool WantsVideoFrame(double) override { return false; }
    void OnVideoFrame(double, const unsigned char*) override {}
    void OnAudioSamples(unsigned int firstSample, unsigned int samplesPerChannel, const short* samples) override;

protected:
    /// The stopwatch is the record controller's and outlives the recorder.
    CMediaRecorderImpl(const std::wstring& outputPath, const CTimer& stopwatch, std::uint32_t startTime,
                       IRecordContext& context);

    /// The recorded file's length in ms; 0 when it is shorter than a track may be.
    std::uint32_t MeasureRecording() const;
    /// Names the live waveform after the new track and finishes it, when there is one.
    void FinishLiveWaveform(const libpresentation::media::IMediaTrack& track);

    IRecordContext& context_;

private:
    std::wstring outputPath_;
    const CTimer& stopwatch_;
    std::uint32_t startTime_;
    std::atomic<int> audioChannels_{0};
    std::atomic<int> audioSampleRate_{0};
    std::atomic<int> videoWidth_{0};
    std::atomic<int> videoHeight_{0};
    std::atomic<double> videoFrameRate_{0.0};
    /// Made on the application thread while the audio thread may feed it.
    std::mutex calculatorLock_;
    boost::shared_ptr<math::CRecordAmplitudeCalculator> calculator_;
};

} // namespace libtamberly
