/*
 * Implements a video track as the common track state of its base plus a frame size, a pixel
 * aspect, a crop rectangle and an optional audio description. The constructor sets the crop to the
 * full width and height, and SetCrop accepts only rectangles inside that frame. Decoders are made
 * on demand, one per key, and kept for later requests. SetAudio must run before GetAudioStream,
 * which throws while there is no audio.
 */
#include <libpresentation/CVideoTrack.h>

#include "CVideoStream.h"
#include "NotImplemented.h"

#include <libpresentation/CAudioStream.h>
#include <libpresentation/Exception.h>

#include <boost/make_shared.hpp>

namespace libpresentation::media {

CVideoTrack::CVideoTrack(const std::wstring& path, std::uint32_t start, std::uint32_t mediaDuration,
                         std::uint32_t trimStart, std::uint32_t trimEnd, std::uint32_t width, std::uint32_t height,
                         double pixelAspect)
    : CMediaTrackImpl(path, start, mediaDuration, trimStart, trimEnd), crop_width_(width), crop_height_(height),
      width_(width), height_(height), pixel_aspect_(pixelAspect)
{
}

CVideoTrack::~CVideoTrack() = default;

double CVideoTrack::GetVolume() const
{
    return HasAudio() ? CMediaTrackImpl::GetVolume() : 0.0;
}

const IAudioStream& CVideoTrack::GetAudioStream() const
{
    if (!audio_)
        ThrowException(L"don't has audio");
    return *audio_;
}

IAudioStream& CVideoTrack::GetAudioStream()
{
    if (!audio_)
        ThrowException(L"don't has audio");
    return *audio_;
}

// The lock covers lookup and creation together, so two threads asking for the same key share one
// decoder. If construction throws, the entry stays empty and the next call tries again.
void CVideoTrack::GetVideoStream(boost::shared_ptr<IVideoStream>& stream, unsigned int key) const
{
    std::lock_guard<std::mutex> guard(decoders_lock_);
    boost::shared_ptr<CVideoStream>& decoder = decoders_[key];
    if (!decoder)
        decoder = boost::make_shared<CVideoStream>(width_, height_, GetPath(), pixel_aspect_);
    stream = decoder;
}

void CVideoTrack::SetCrop(std::uint32_t left, std::uint32_t top, std::uint32_t width, std::uint32_t height)
{
    // Each sum is compared as a difference, so that no sum can wrap round.
    const bool fits = width > 0 && width <= width_ && left <= width_ - width && height > 0 && height <= height_ &&
                      top <= height_ - height;
    // With a frame 640 wide and a width of 600, left may be at most 640 - 600 = 40. Nothing is
    // stored before this check, so a refused crop leaves the old one in force.
    if (!fits)
        ThrowException(L"invalid crop values");
    crop_left_ = left;
    crop_top_ = top;
    crop_width_ = width;
    crop_height_ = height;
}

void CVideoTrack::GetCrop(std::uint32_t& left, std::uint32_t& top, std::uint32_t& width, std::uint32_t& height) const
{
    left = crop_left_;
    top = crop_top_;
    width = crop_width_;
    height = crop_height_;
}

// The audio description is duplicated, so the two tracks can change theirs independently. Decoders
// are not passed on: the clone makes its own.
boost::shared_ptr<IVideoTrack> CVideoTrack::Clone() const
{
    auto clone = boost::make_shared<CVideoTrack>(GetPath(), GetStartTime(), GetMediaDuration(), GetTrimStart(),
                                                 GetTrimEnd(), width_, height_, pixel_aspect_);
    // The stored volume, not what a video without sound reports.
    clone->SetVolume(CMediaTrackImpl::GetVolume());
    clone->crop_left_ = crop_left_;
    clone->crop_top_ = crop_top_;
    clone->crop_width_ = crop_width_;
    clone->crop_height_ = crop_height_;
    if (audio_)
        clone->audio_ = std::make_unique<CAudioStream>(*audio_);
    return clone;
}

void CVideoTrack::SetAudio(int channels, int sampleRate)
{
    audio_ = std::make_unique<CAudioStream>(channels, sampleRate, GetPath());
}

void CVideoTrack::Reserved1()
{
    ThrowNotImplemented();
}
void CVideoTrack::Reserved2()
{
    ThrowNotImplemented();
}
void CVideoTrack::Reserved3()
{
    ThrowNotImplemented();
}
void CVideoTrack::Reserved4()
{
    ThrowNotImplemented();
}

} // namespace libpresentation::media
