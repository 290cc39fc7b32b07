/*
 * Describes a media file by its length, picture and sound, and can fill that description from a
 * file on disk. The three public ways of giving the values and GetMediaFileInfo all end in
 * Validate, so an incomplete description is thrown out before a caller sees it. The two has flags
 * decide which values count: Validate checks only the values of a track that is there, and the
 * getters throw for one that is not.
 */
#include <libpresentation/CMediaFileInfo.h>

#include <dvkutils/path_utils.h>

#include "MediaFile.h"

#include <libpresentation/Exception.h>
#include <libpresentation/TimeConversions.h>

#include <cmath>

namespace libpresentation::media {

namespace {

// A ratio that cannot describe a pixel (0, negative, not a number) would stretch or flip every picture drawn with it.
double SanePixelAspect(double pixelAspect)
{
    // The comparison alone turns away NaN, 0 and negative values; isfinite is needed for infinity,
    // which is greater than 0.
    return std::isfinite(pixelAspect) && pixelAspect > 0.0 ? pixelAspect : 1.0;
}

} // namespace

CMediaFileInfo::CMediaFileInfo(std::uint32_t duration, std::uint32_t width, std::uint32_t height, double pixelAspect,
                               std::uint32_t channels, std::uint32_t sampleRate)
    : has_audio_(true), has_video_(true), duration_(duration), width_(width), height_(height), channels_(channels),
      sample_rate_(sampleRate), pixel_aspect_(SanePixelAspect(pixelAspect))
{
    Validate();
}

CMediaFileInfo::CMediaFileInfo(std::uint32_t duration, std::uint32_t width, std::uint32_t height, double pixelAspect)
    : has_video_(true), duration_(duration), width_(width), height_(height), pixel_aspect_(SanePixelAspect(pixelAspect))
{
    Validate();
}

CMediaFileInfo::CMediaFileInfo(std::uint32_t duration, std::uint32_t channels, std::uint32_t sampleRate)
    : has_audio_(true), duration_(duration), channels_(channels), sample_rate_(sampleRate)
{
    Validate();
}

void CMediaFileInfo::Validate() const
{
    if (duration_ == 0)
        ThrowException(L"zero duration");
    if (has_video_ && width_ == 0)
        ThrowException(L"zero width");
    if (has_video_ && height_ == 0)
        ThrowException(L"zero height");
    if (has_audio_ && channels_ == 0)
        ThrowException(L"zero channels");
    if (has_audio_ && sample_rate_ == 0)
        ThrowException(L"zero sample rate");
    if (!has_video_ && !has_audio_)
        ThrowException(L"media tracks not found");
}

std::uint32_t CMediaFileInfo::GetWidth() const
{
    // The flag decides, not the number, so a file with sound only throws here instead of giving
    // out a width that means nothing.
    if (!has_video_)
        ThrowException(L"video not found");
    return width_;
}

std::uint32_t CMediaFileInfo::GetHeight() const
{
    if (!has_video_)
        ThrowException(L"video not found");
    return height_;
}

double CMediaFileInfo::GetPixelAspect() const
{
    if (!has_video_)
        ThrowException(L"video not found");
    return pixel_aspect_;
}

std::uint32_t CMediaFileInfo::GetChannels() const
{
    if (!has_audio_)
        ThrowException(L"audio not found");
    return channels_;
}

std::uint32_t CMediaFileInfo::GetSampleRate() const
{
    if (!has_audio_)
        ThrowException(L"audio not found");
    return sample_rate_;
}

CMediaFileInfo GetMediaFileInfo(const std::wstring& path)
{
    if (!dvkutils::path_exists(path))
        ThrowException(L"get media info file not found");
    // Starts with neither track and is filled field by field, so it must not leave this function
    // before the Validate call at the end.
    CMediaFileInfo result;
    {
        const SMediaFile file = OpenMediaFile(path);
        const double seconds = file.info->GetDuration();
        // Written as a negated comparison so that NaN, for which every ordered comparison is
        // false, is refused too. Exactly 0 passes here and is caught by Validate as zero duration.
        if (!(seconds >= 0.0))
            ThrowException(L"media with negative duration");
        result.duration_ = SecondsToMilliseconds(seconds);
        const std::uint32_t count = file.info->GetStreamCount();
        for (std::uint32_t index = 0; index < count; ++index) {
            if (file.info->IsVideoStream(index)) {
                // Only the first video stream counts. The test sits inside this branch so that a
                // second video stream is skipped and not taken for sound below.
                if (result.has_video_)
                    continue;
                const libmedia::SVideoStreamInfo& video = file.info->GetVideoStream(index);
                result.has_video_ = true;
                result.width_ = static_cast<std::uint32_t>(video.width);
                result.height_ = static_cast<std::uint32_t>(video.height);
                // A denominator of 0 means no usable ratio and gives square pixels. Otherwise 16
                // over 15 gives about 1.067, a pixel slightly wider than high.
                result.pixel_aspect_ = video.aspectDen == 0
                                           ? 1.0
                                           : SanePixelAspect(static_cast<double>(video.aspectNum) / video.aspectDen);
            } else if (!result.has_audio_) {
                const libmedia::SAudioStreamInfo& audio = file.info->GetAudioStream(index);
                result.has_audio_ = true;
                result.channels_ = static_cast<std::uint32_t>(audio.channels);
                result.sample_rate_ = static_cast<std::uint32_t>(audio.sampleRate);
            }
        }
    }
    result.Validate();
    return result;
}

} // namespace libpresentation::media
