#pragma once

#include <libpresentation/CAudioStream.h>
#include <libpresentation/CMediaTrackImpl.h>
#include <libpresentation/IAudioTrack.h>

namespace libpresentation::media {

/// A sound file on the timeline, at volume 1.0 until set.
class CAudioTrack : public CMediaTrackImpl<IAudioTrack> {
public:
    CAudioTrack(const std::wstring& path, std::uint32_t start, std::uint32_t mediaDuration, std::uint32_t trimStart,
                std::uint32_t trimEnd, int channels, int sampleRate);

    const IAudioStream& GetAudioStream() const override { return stream_; }
    IAudioStream& GetAudioStream() override { return stream_; }
    boost::shared_ptr<IAudioTrack> Clone() const override;
    void Reserved1() override;
    void Reserved2() override;
    void Reserved3() override;
    void Reserved4() override;

private:
    CAudioStream stream_;
};

} // namespace libpresentation::media
