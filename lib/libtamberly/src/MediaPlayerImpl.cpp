/*
 * Plays one media track through a DirectShow graph; the audio and video players share this part.
 * Open builds the graph from the track's file, renders it and limits it to the trimmed range,
 * after which the transport, seek and volume calls act on that graph. Callers give positions in ms
 * from the trimmed start, while the graph counts 100 ns units from the start of the file. Failures
 * are thrown as CMediaPlayerException, and Close returns the object to a state from which Open can
 * start again.
 */
#include <libtamberly/MediaPlayerImpl.h>

#include <libtamberly/MediaPlayerException.h>

#include <libpresentation/IMediaTrack.h>

#include <libmedia/DirectShowFilters.h>
#include <libmedia/IStream.h>

#include <com/combase.h>

#include <algorithm>

namespace libtamberly::player {
namespace {

// DirectShow counts time in units of 100 ns.
constexpr std::int64_t kUnitsPerMs = 10000;

[[noreturn]] void Fail(const wchar_t* step)
{
    throw CMediaPlayerException(step);
}

} // namespace

template <class T>
CMediaPlayerImpl<T>::~CMediaPlayerImpl()
{
    // Close is virtual, so the kind's own interfaces are released by the kind's
    // destructor; here only what this part holds.
    try {
        Close();
    } catch (...) {
    }
}

template <class T>
void CMediaPlayerImpl<T>::CheckOpen() const
{
    if (!control_)
        Fail(L"file not opened");
}

template <class T>
void CMediaPlayerImpl<T>::CheckSeeking() const
{
    if (!seeking_)
        Fail(L"file not opened");
}

// S_FALSE passes as success: Run and Pause return it while the graph is still changing state.
// WaitForState waits for that change to finish.
template <class T>
void CMediaPlayerImpl<T>::Control(HRESULT (IMediaControl::*action)(), const wchar_t* failure)
{
    CheckOpen();
    if (FAILED((control_.p->*action)()))
        Fail(failure);
}

template <class T>
void CMediaPlayerImpl<T>::Stop()
{
    Control(&IMediaControl::Stop, L"stop graph");
}

template <class T>
void CMediaPlayerImpl<T>::Play()
{
    Control(&IMediaControl::Run, L"run graph");
}

template <class T>
void CMediaPlayerImpl<T>::Pause()
{
    Control(&IMediaControl::Pause, L"pause graph");
}

template <class T>
void CMediaPlayerImpl<T>::Seek(std::uint32_t position)
{
    CheckSeeking();
    // With 2000 ms trimmed, start_ is 20000000, so Seek(500) goes to 25000000 and GetPosition then
    // gives 500 again. The stop position is left alone.
    LONGLONG current = static_cast<std::int64_t>(position) * kUnitsPerMs + start_;
    if (FAILED(seeking_->SetPositions(&current, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning)))
        Fail(L"seek graph");
}

template <class T>
std::int64_t CMediaPlayerImpl<T>::GetPosition()
{
    CheckSeeking();
    LONGLONG current = 0;
    if (FAILED(seeking_->GetCurrentPosition(&current)))
        Fail(L"get position");
    return (current - start_) / kUnitsPerMs;
}

// Harmless when nothing is open. volume_ is not reset, so a volume set by the caller carries over
// to the next file.
template <class T>
void CMediaPlayerImpl<T>::Close()
{
    ReleaseKindInterfaces();
    // The graph before the stream: its source filter reads the stream until it goes.
    graph_ = nullptr;
    control_ = nullptr;
    seeking_ = nullptr;
    builder_ = nullptr;
    volumeFilter_ = nullptr;
    stream_.reset();
    track_ = nullptr;
}

// Blocks without a time limit until the graph has settled. A failure is returned rather than
// thrown, and the caller has to look at it.
template <class T>
HRESULT CMediaPlayerImpl<T>::WaitForState()
{
    CheckOpen();
    OAFilterState state = 0;
    return control_->GetState(-1, &state);
}

template <class T>
void CMediaPlayerImpl<T>::ComputeRange(std::int64_t& start, std::int64_t& stop) const
{
    const std::int64_t trimStart = track_->GetTrimStart();
    start = trimStart * kUnitsPerMs;
    stop = (trimStart + track_->GetDuration()) * kUnitsPerMs;
    // A trim of 2000 and a duration of 5000 on a 6000 ms file give 2000 to 7000, cut to 2000 to
    // 6000. A trim beyond the file's end gives an empty range at the end. start is limited first
    // because stop is measured against it.
    start = std::min(start, duration_);
    stop = std::min(std::max(start, stop), duration_);
}

// Takes over changed trims and volume while the file stays open. Only a new stop goes to the
// graph; a new start just shifts what later Seek and GetPosition calls count from.
template <class T>
void CMediaPlayerImpl<T>::Update()
{
    if (!track_)
        return;
    std::int64_t start = 0, stop = 0;
    ComputeRange(start, stop);
    if (stop != stop_) {
        CheckSeeking();
        LONGLONG newStop = stop;
        if (FAILED(seeking_->SetPositions(nullptr, AM_SEEKING_NoPositioning, &newStop, AM_SEEKING_AbsolutePositioning)))
            Fail(L"set positions");
    }
    // Stored only after the graph accepted the stop, so a failed call leaves the old range and the
    // next Update tries again.
    start_ = start;
    stop_ = stop;
    trackVolume_ = track_->GetVolume();
    if (volumeFilter_)
        ApplyVolume();
}

// May be called before Open: the value is kept and applied once the graph has a volume filter.
template <class T>
void CMediaPlayerImpl<T>::SetVolume(double volume)
{
    if (volume < 0)
        Fail(L"invalid volume");
    volume_ = volume;
    if (volumeFilter_)
        ApplyVolume();
}

template <class T>
void CMediaPlayerImpl<T>::Open(const libpresentation::media::IMediaTrack* track)
{
    Close();
    // Only the pointer is kept, and Update reads it again, so the track must live until Close.
    track_ = track;
    trackVolume_ = track->GetVolume();
    if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                reinterpret_cast<void**>(&graph_))))
        Fail(L"create graph");
    if (FAILED(CoCreateInstance(CLSID_CaptureGraphBuilder2, nullptr, CLSCTX_INPROC_SERVER, IID_ICaptureGraphBuilder2,
                                reinterpret_cast<void**>(&builder_))))
        Fail(L"create graph builder");
    if (FAILED(builder_->SetFiltergraph(graph_)))
        Fail(L"set graph to builder");
    QueryInterfaces();
    const std::wstring path = track->GetPath();
    stream_ = libmedia::CreateStreamFile(path);
    CComPtr<IBaseFilter> source = libmedia::CreateDemuxDirectShow(*stream_, path);
    if (FAILED(graph_->AddFilter(source, L"source")))
        Fail(L"add source filter");
    // Rendering comes before ApplySettings, since RenderAudio creates the volume filter that
    // ApplyVolume insists on.
    Render(source);
    ApplySettings();
    LONGLONG duration = 0;
    if (FAILED(seeking_->GetDuration(&duration)))
        Fail(L"get duration");
    // Must be set before ComputeRange, which cuts the range to it.
    duration_ = duration;
    ComputeRange(start_, stop_);
    LONGLONG current = start_, stop = stop_;
    if (FAILED(seeking_->SetPositions(&current, AM_SEEKING_AbsolutePositioning, &stop, AM_SEEKING_AbsolutePositioning)))
        Fail(L"set positions");
}

template <class T>
void CMediaPlayerImpl<T>::ApplySettings()
{
    ApplyVolume();
}

template <class T>
void CMediaPlayerImpl<T>::QueryInterfaces()
{
    if (FAILED(graph_->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&control_))))
        Fail(L"query control interface");
    if (FAILED(graph_->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&seeking_))))
        Fail(L"query seeking interface");
}

template <class T>
void CMediaPlayerImpl<T>::ApplyVolume()
{
    // The two volumes multiply: 0.5 from the player and 0.8 from the track give 0.4. A missing
    // filter is an error here, so SetVolume and Update test for it first.
    if (!volumeFilter_ || FAILED(volumeFilter_->SetVolume(volume_ * trackVolume_)))
        Fail(L"set volume");
}

template <class T>
void CMediaPlayerImpl<T>::RenderAudio(IBaseFilter* source)
{
    CComPtr<IBaseFilter> volume = libmedia::CreateVolumeChangeDirectShow();
    if (FAILED(graph_->AddFilter(volume, L"volume change")))
        Fail(L"add volume change filter");
    if (FAILED(volume->QueryInterface(__uuidof(libmedia::IVolumeChangeDirectShow),
                                      reinterpret_cast<void**>(&volumeFilter_))) ||
        !volumeFilter_)
        Fail(L"get volume change interface");
    // The volume filter goes in as the middle stage, so it has to be in the graph already. With no
    // renderer named, the default audio output is used.
    if (FAILED(builder_->RenderStream(nullptr, &MEDIATYPE_Audio, source, volume, nullptr)))
        Fail(L"render audio");
}

// The member bodies live in this source file, so each kind of player used elsewhere has to be
// instantiated here.
template class CMediaPlayerImpl<IAudioPlayer>;
template class CMediaPlayerImpl<IVideoPlayer>;

} // namespace libtamberly::player
