#pragma once

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace libmedia {

class IStream;

/// The decoded picture of one video stream at a time.
class IPictureGetter {
public:
    virtual ~IPictureGetter() = default;
    /// Writes a 24-bit BGR picture of the getter's size (width x height x 3
    /// bytes, top row first, no gaps) and its time in seconds. Modes: 0 goes on
    /// decoding from the previous call and gives the first picture at or after
    /// `seconds`; 1 seeks to the key frame at or before it and gives the first
    /// picture decoded; 2 seeks likewise and gives the first picture at or after
    /// it; 3 seeks forward and gives the first picture decoded. False when the
    /// file ends first; then every mode-0 call is false until a call seeks.
    virtual bool GetPicture(double seconds, std::int32_t mode, std::uint8_t* buffer, double* pictureTime) = 0;
};

/// Pictures come at the stream's size, or scaled to `width` x `height` when
/// both are given (the converter scales as it converts, so a small picture
/// costs no full-size copy). Throws CException "bad stream index" or "not video
/// stream" for an index that is not one of the file's video streams, and the
/// file's own failures.
boost::shared_ptr<IPictureGetter> CreatePictureGetter(IStream& stream, const std::wstring& fileName,
                                                      std::uint32_t streamIndex, std::int32_t width = 0,
                                                      std::int32_t height = 0);

} // namespace libmedia
