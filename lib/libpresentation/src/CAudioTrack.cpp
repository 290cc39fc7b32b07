/*
 * Joins the timing and trimming of a media track with the sound stream of the same file. The
 * Reserved methods do nothing but throw.
 */
#include <libpresentation/CAudioTrack.h>

#include "NotImplemented.h"

#include <boost/make_shared.hpp>

namespace libpresentation::media {

CAudioTrack::CAudioTrack(const std::wstring& path, std::uint32_t start, std::uint32_t mediaDuration,
                         std::uint32_t trimStart, std::uint32_t trimEnd, int channels, int sampleRate)
    : CMediaTrackImpl(path, start, mediaDuration, trimStart, trimEnd), stream_(channels, sampleRate, path)
{
}

boost::shared_ptr<IAudioTrack> CAudioTrack::Clone() const
{
    auto clone = boost::make_shared<CAudioTrack>(GetPath(), GetStartTime(), GetMediaDuration(), GetTrimStart(),
                                                 GetTrimEnd(), stream_.GetChannels(), stream_.GetSampleRate());
    // The constructor takes no volume, so it has to be copied separately, or the clone would lose
    // the volume set on this track.
    clone->SetVolume(GetVolume());
    return clone;
}

void CAudioTrack::Reserved1()
{
    ThrowNotImplemented();
}
void CAudioTrack::Reserved2()
{
    ThrowNotImplemented();
}
void CAudioTrack::Reserved3()
{
    ThrowNotImplemented();
}
void CAudioTrack::Reserved4()
{
    ThrowNotImplemented();
}

} // namespace libpresentation::media
