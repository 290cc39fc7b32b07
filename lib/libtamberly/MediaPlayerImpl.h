#pragma once

#include <libtamberly/IAudioPlayer.h>
#include <libtamberly/IVideoPlayer.h>

#include <libmedia/IVolumeChangeDirectShow.h>

#include <com/com_ptr.h>
#include <dshow/interfaces.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace libmedia {
class IStream;
}

namespace libtamberly::player {

/// One track through a DirectShow graph of its own: the program's source
/// filter reads the file, the volume filter scales its sound, the renderers
/// play it. The graph's positions are absolute media times: the track's trim
/// start is `start_`, the end of its played part `stop_`. The player is open
/// while it holds a control interface. Application thread only (the graph's
/// streaming threads stay inside the graph). T is IAudioPlayer or IVideoPlayer.
template <class T>
class CMediaPlayerImpl : public T {
public:
    CMediaPlayerImpl() = default;
    ~CMediaPlayerImpl() override;
    CMediaPlayerImpl(const CMediaPlayerImpl&) = delete;
    CMediaPlayerImpl& operator=(const CMediaPlayerImpl&) = delete;

    void Stop() override;
    void Play() override;
    void Pause() override;
    void Seek(std::uint32_t position) override;
    std::int64_t GetPosition() override;
    void Close() override;
    HRESULT WaitForState() override;
    void Update() override;
    void SetVolume(double volume) override;
    double GetVolume() const override { return volume_; }
    void Open(const libpresentation::media::IMediaTrack* track) override;

protected:
    /// After rendering: the volume (and, for video, the window).
    virtual void ApplySettings();
    virtual void QueryInterfaces();
    virtual void ApplyVolume();
    /// Connects the source's streams to their renderers.
    virtual void Render(IBaseFilter* source) = 0;

    /// Adds the volume filter and renders the source's sound through it.
    void RenderAudio(IBaseFilter* source);
    /// Media units (100 ns) of the track's played part, clamped to the file.
    void ComputeRange(std::int64_t& start, std::int64_t& stop) const;

    IGraphBuilder* GetGraph() const { return graph_; }
    ICaptureGraphBuilder2* GetBuilder() const { return builder_; }
    bool HasVolumeFilter() const { return volumeFilter_ != nullptr; }
    /// Releases what the kind adds; called first by Close.
    virtual void ReleaseKindInterfaces() {}

private:
    void CheckOpen() const;
    /// Runs, pauses or stops the graph; `failure` names a refusal.
    void Control(HRESULT (IMediaControl::*action)(), const wchar_t* failure);
    void CheckSeeking() const;

    boost::shared_ptr<libmedia::IStream> stream_;
    CComPtr<IGraphBuilder> graph_;
    CComPtr<IMediaControl> control_;
    CComPtr<ICaptureGraphBuilder2> builder_;
    CComPtr<IMediaSeeking> seeking_;
    CComPtr<libmedia::IVolumeChangeDirectShow> volumeFilter_;
    double volume_ = 1.0;
    double trackVolume_ = 1.0;
    std::int64_t start_ = 0;
    std::int64_t stop_ = 0;
    std::int64_t duration_ = 0;
    const libpresentation::media::IMediaTrack* track_ = nullptr;
};

extern template class CMediaPlayerImpl<IAudioPlayer>;
extern template class CMediaPlayerImpl<IVideoPlayer>;

} // namespace libtamberly::player
