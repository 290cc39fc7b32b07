#include <libtamberly/MediaRecorderImpl.h>

#include <libtamberly/IRecordContext.h>
#include <libtamberly/Timer.h>

#include <libmedia/IMediaInfo.h>
#include <libmedia/IStream.h>

namespace libtamberly {

std::uint32_t GetMediaDurationMs(const std::wstring& path)
{
    const auto stream = libmedia::CreateStreamFile(path);
    const double seconds = libmedia::CreateMediaInfo(*stream, path)->GetDuration();
    return static_cast<std::uint32_t>(seconds * 1000);
}

CMediaRecorderImpl::CMediaRecorderImpl(const std::wstring& outputPath, const CTimer& stopwatch, std::uint32_t startTime,
                                       IRecordContext& context)
    : context_(context), outputPath_(outputPath), stopwatch_(stopwatch), startTime_(startTime)
{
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

void CMediaRecorderImpl::OnAudioSamples(unsigned int, unsigned int, const short*) {}

std::uint32_t CMediaRecorderImpl::MeasureRecording() const
{
    const std::uint32_t duration = GetMediaDurationMs(outputPath_);
    return duration < context_.GetMinTrackWidth() ? 0 : duration;
}

} // namespace libtamberly
