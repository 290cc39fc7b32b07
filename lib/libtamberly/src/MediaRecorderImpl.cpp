/*
 * Keeps the state of a running recording: the reported video and audio formats, a stopwatch, and a
 * waveform calculator that is made on first request and guarded by one lock. The audio format has
 * to be reported before that first request, because the calculator takes channels and sample rate
 * when it is constructed. Samples are then passed on to it, and at the end it gets the track's
 * path and is told to finish.
 */
#include <libtamberly/MediaRecorderImpl.h>

#include <libtamberly/IRecordContext.h>
#include <libtamberly/RecordAmplitudeCalculator.h>
#include <libtamberly/Timer.h>

#include <libmedia/IMediaInfo.h>
#include <libmedia/IStream.h>

namespace libtamberly {

std::uint32_t GetMediaDurationMs(const std::wstring& path)
{
    const auto stream = libmedia::CreateStreamFile(path);
    const double seconds = libmedia::CreateMediaInfo(*stream, path)->GetDuration();
    // Fractions of a millisecond are dropped, so 2.0019 seconds gives 2001.
    return static_cast<std::uint32_t>(seconds * 1000);
}

CMediaRecorderImpl::CMediaRecorderImpl(const std::wstring& outputPath, const CTimer& stopwatch, std::uint32_t startTime,
                                       IRecordContext& context)
    : context_(context), outputPath_(outputPath), stopwatch_(stopwatch), startTime_(startTime)
{
}

CMediaRecorderImpl::~CMediaRecorderImpl()
{
    try {
        // A recording that made no track still lets its waveform task go.
        std::lock_guard<std::mutex> guard(calculatorLock_);
        if (calculator_)
            calculator_->Finish();
    } catch (...) {
    }
}

boost::shared_ptr<math::CRecordAmplitudeCalculator>
CMediaRecorderImpl::GetAmplitudeCalculator(const boost::shared_ptr<CMediaTrackCache>& cache)
{
    std::lock_guard<std::mutex> guard(calculatorLock_);
    // The cache matters only to the call that makes the calculator; later calls return the same
    // object and ignore their argument.
    if (!calculator_)
        calculator_ = boost::shared_ptr<math::CRecordAmplitudeCalculator>(
            new math::CRecordAmplitudeCalculator(audioChannels_, audioSampleRate_, cache));
    return calculator_;
}

std::uint32_t CMediaRecorderImpl::GetElapsedMs() const
{
    return static_cast<std::uint32_t>(stopwatch_.GetElapsedMs());
}

void CMediaRecorderImpl::OnVideoFormat(int width, int height, double framesPerSecond)
{
    videoWidth_ = width;
    videoHeight_ = height;
    videoFrameRate_ = framesPerSecond;
}

void CMediaRecorderImpl::OnAudioFormat(int channels, int sampleRate)
{
    audioChannels_ = channels;
    audioSampleRate_ = sampleRate;
}

void CMediaRecorderImpl::OnAudioSamples(unsigned int firstSample, unsigned int samplesPerChannel, const short* samples)
{
    std::lock_guard<std::mutex> guard(calculatorLock_);
    // Samples that arrive before a calculator was requested are dropped, not queued.
    if (calculator_)
        calculator_->AddSamples(firstSample, samplesPerChannel, samples);
}

std::uint32_t CMediaRecorderImpl::MeasureRecording() const
{
    const std::uint32_t duration = GetMediaDurationMs(outputPath_);
    // A file shorter than the narrowest track reports 0, while one exactly that long keeps its
    // duration.
    return duration < context_.GetMinTrackWidth() ? 0 : duration;
}

void CMediaRecorderImpl::FinishLiveWaveform(const libpresentation::media::IMediaTrack& track)
{
    std::lock_guard<std::mutex> guard(calculatorLock_);
    if (!calculator_)
        return;
    // Named first: once finished, its task may save it at once.
    calculator_->SetMediaPathFromTrack(track);
    calculator_->Finish();
}

} // namespace libtamberly
