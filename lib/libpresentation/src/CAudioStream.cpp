/*
 * Keeps a sound file's channel count, sample rate and path as given, and opens the file only when
 * a data reader is created.
 */
#include <libpresentation/CAudioStream.h>

#include "CAudioDataReader.h"

#include <boost/make_shared.hpp>

namespace libpresentation::media {

CAudioStream::CAudioStream(int channels, int sampleRate, const std::wstring& path)
    : channels_(channels), sample_rate_(sampleRate), path_(path)
{
}

boost::shared_ptr<IAudioDataReader> CAudioStream::CreateDataReader() const
{
    return boost::make_shared<CAudioDataReader>(path_);
}

} // namespace libpresentation::media
