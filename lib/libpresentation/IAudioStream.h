#pragma once

#include <boost/shared_ptr.hpp>

namespace libpresentation::media {

class IAudioDataReader;

/// The sound of a track: its format, and readers of its decoded samples.
class IAudioStream {
public:
    virtual ~IAudioStream() = default;

    virtual int GetChannels() const = 0;
    /// Sample frames per second.
    virtual int GetSampleRate() const = 0;
    /// A new reader from the start of the file, for one thread at a time. Throws
    /// CException "find audio stream" for a file without sound, and the media
    /// engine's libmedia::CException for a file it cannot read.
    virtual boost::shared_ptr<IAudioDataReader> CreateDataReader() const = 0;
};

} // namespace libpresentation::media
