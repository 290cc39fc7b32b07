#pragma once

#include <libpresentation/INarration.h>

namespace libpresentation {

namespace media {
class CAudioTracks;
class CVideoTracks;
} // namespace media

/// The narration of one presentation: its two track lists, empty at first.
class CNarration : public INarration {
public:
    CNarration();
    ~CNarration() override;
    CNarration(const CNarration&) = delete;
    CNarration& operator=(const CNarration&) = delete;

    boost::shared_ptr<const media::IVideoTracks> GetVideoTracks() const override;
    boost::shared_ptr<media::IVideoTracks> GetVideoTracks() override;
    boost::shared_ptr<const media::IAudioTracks> GetAudioTracks() const override;
    boost::shared_ptr<media::IAudioTracks> GetAudioTracks() override;

private:
    boost::shared_ptr<media::CAudioTracks> audio_tracks_;
    boost::shared_ptr<media::CVideoTracks> video_tracks_;
};

} // namespace libpresentation
