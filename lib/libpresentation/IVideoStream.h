#pragma once

#include <cstdint>

namespace libpresentation::media {

/// A picture decoder of a video track. It keeps its decoding position between
/// calls, so every user has a decoder of its own.
class IVideoStream {
public:
    virtual ~IVideoStream() = default;

    /// In pixels.
    virtual unsigned int GetWidth() const = 0;
    virtual unsigned int GetHeight() const = 0;
    /// Decodes the picture nearest `seconds` into `buffer` (`size` bytes, at
    /// least width x height x 3): 24-bit BGR, top row first. With a positive
    /// `tolerance` a picture within it of `seconds` is taken when one is quickly
    /// found; otherwise the first picture at or after `seconds`. Writes the
    /// picture's time to `pictureTime` when that is not null. False when the
    /// file has no such picture. Throws CException "null buffer", "small buffer"
    /// or "find video stream", and libmedia::CException for a file the media
    /// engine cannot read (the next call tries to open it again).
    virtual bool GetFrame(double seconds, std::uint8_t* buffer, std::uint32_t size, double tolerance,
                          double* pictureTime) = 0;
    /// The width of a pixel over its height; 1.0 for square pixels.
    virtual double GetPixelAspect() const = 0;
    /// Pictures come scaled to this size from now on (0 x 0: the track's own),
    /// which GetWidth and GetHeight then report. A small picture is made as the
    /// frame is converted, with no full-size copy on its way.
    virtual void SetOutputSize(unsigned int width, unsigned int height) = 0;
};

} // namespace libpresentation::media
