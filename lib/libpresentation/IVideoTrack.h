#pragma once

#include <libpresentation/IMediaTrack.h>

#include <boost/shared_ptr.hpp>

namespace libpresentation::media {

class IAudioStream;
class IVideoStream;

/// A video file on the timeline: its pictures, shown cropped, and optionally its sound.
class IVideoTrack : public IMediaTrack {
public:
    /// Whether the video carries sound.
    virtual bool HasAudio() const = 0;
    /// Throws CException "don't has audio" for a video without sound.
    virtual const IAudioStream& GetAudioStream() const = 0;
    virtual IAudioStream& GetAudioStream() = 0;
    /// The track's picture decoder for `key`, made on the first request for the
    /// key. Each key has a decoder, and a decoding position, of its own, so every
    /// user takes a key of its own; any thread may ask, and a decoder serves one
    /// thread at a time. Decoders live as long as the track or their holders.
    virtual void GetVideoStream(boost::shared_ptr<IVideoStream>& stream, unsigned int key) const = 0;
    /// The visible rectangle of the picture, in pixels. Throws CException
    /// "invalid crop values" for an empty rectangle or one that leaves the
    /// picture; the crop is then unchanged.
    virtual void SetCrop(std::uint32_t left, std::uint32_t top, std::uint32_t width, std::uint32_t height) = 0;
    virtual void GetCrop(std::uint32_t& left, std::uint32_t& top, std::uint32_t& width,
                         std::uint32_t& height) const = 0;
    /// A copy with every value of this track and its sound, without decoders.
    virtual boost::shared_ptr<IVideoTrack> Clone() const = 0;
    /// Entries without a use; each throws std::runtime_error "not implemented".
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
};

} // namespace libpresentation::media
