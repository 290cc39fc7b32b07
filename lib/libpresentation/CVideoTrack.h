#pragma once

#include <libpresentation/CMediaTrackImpl.h>
#include <libpresentation/IVideoTrack.h>

#include <map>
#include <memory>
#include <mutex>

namespace libpresentation::media {

class CAudioStream;
class CVideoStream;

/// A video file on the timeline. The application thread owns and changes it;
/// the timeline's workers also take decoders from it (GetVideoStream), so the
/// decoder map is guarded by a lock of its own.
class CVideoTrack : public CMediaTrackImpl<IVideoTrack> {
public:
    /// The crop starts as the whole picture; there is no sound until SetAudio.
    CVideoTrack(const std::wstring& path, std::uint32_t start, std::uint32_t mediaDuration, std::uint32_t trimStart,
                std::uint32_t trimEnd, std::uint32_t width, std::uint32_t height, double pixelAspect);
    ~CVideoTrack() override;
    CVideoTrack(const CVideoTrack&) = delete;
    CVideoTrack& operator=(const CVideoTrack&) = delete;

    /// 0.0 for a video without sound, else the stored volume.
    double GetVolume() const override;
    bool HasAudio() const override { return audio_ != nullptr; }
    const IAudioStream& GetAudioStream() const override;
    IAudioStream& GetAudioStream() override;
    void GetVideoStream(boost::shared_ptr<IVideoStream>& stream, unsigned int key) const override;
    void SetCrop(std::uint32_t left, std::uint32_t top, std::uint32_t width, std::uint32_t height) override;
    void GetCrop(std::uint32_t& left, std::uint32_t& top, std::uint32_t& width, std::uint32_t& height) const override;
    boost::shared_ptr<IVideoTrack> Clone() const override;
    void Reserved1() override;
    void Reserved2() override;
    void Reserved3() override;
    void Reserved4() override;

    /// Attaches the file's sound, replacing any sound attached before.
    void SetAudio(int channels, int sampleRate);

private:
    std::uint32_t crop_left_ = 0;
    std::uint32_t crop_top_ = 0;
    std::uint32_t crop_width_;
    std::uint32_t crop_height_;
    std::uint32_t width_;
    std::uint32_t height_;
    std::unique_ptr<CAudioStream> audio_;
    /// Made on first request; guarded by decoders_lock_.
    mutable std::map<unsigned int, boost::shared_ptr<CVideoStream>> decoders_;
    mutable std::mutex decoders_lock_;
    double pixel_aspect_;
};

} // namespace libpresentation::media
