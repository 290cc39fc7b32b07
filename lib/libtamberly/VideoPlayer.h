#pragma once

#include <libtamberly/MediaPlayerImpl.h>

namespace libtamberly::player {

/// Plays a video track's pictures in its owner window (through the mixing
/// renderer 9, else 7, else DirectShow's choice) and its sound, when it has
/// any, through the volume filter.
class CVideoPlayer : public CMediaPlayerImpl<IVideoPlayer> {
public:
    ~CVideoPlayer() override;

    /// Throws std::invalid_argument for a track that is not a video track.
    void Open(const libpresentation::media::IMediaTrack* track) override;
    void SetVideoRect(int x, int y, int width, int height) override;
    void SetOwner(HWND owner) override;

protected:
    void ApplySettings() override;
    void QueryInterfaces() override;
    void ApplyVolume() override;
    void Render(IBaseFilter* source) override;
    void ReleaseKindInterfaces() override { videoWindow_ = nullptr; }

private:
    void ApplyOwner();
    void ApplyRect();

    HWND owner_ = nullptr;
    CComPtr<IVideoWindow> videoWindow_;
    RECT rect_{0, 0, 0, 0};
    bool hasSound_ = false;
};

} // namespace libtamberly::player
