/*
 * Plays a video track in a window inside the owner's, adding the video parts to the shared player
 * implementation. The owner and rectangle may be set at any time: they are remembered, and applied
 * at once if the video window exists or by ApplySettings otherwise. hasSound_, taken from the
 * track in Open, decides whether audio is rendered and volume applied.
 */
#include <libtamberly/VideoPlayer.h>

#include <libtamberly/MediaPlayerException.h>

#include <libpresentation/IVideoTrack.h>

#include <com/combase.h>
#include <win32/window.h>

#include <stdexcept>

namespace libtamberly::player {

CVideoPlayer::~CVideoPlayer()
{
    videoWindow_ = nullptr;
}

void CVideoPlayer::Open(const libpresentation::media::IMediaTrack* track)
{
    const auto* video = dynamic_cast<const libpresentation::media::IVideoTrack*>(track);
    // A null track fails this test too. It comes before Close, so a wrong track leaves the current
    // one open.
    if (!video)
        throw std::invalid_argument("a video player plays video tracks");
    Close();
    // Set ahead of the base Open because Render and ApplyVolume read it.
    hasSound_ = video->HasAudio();
    CMediaPlayerImpl<IVideoPlayer>::Open(track);
}

void CVideoPlayer::SetVideoRect(int x, int y, int width, int height)
{
    rect_ = RECT{x, y, x + width, y + height};
    if (videoWindow_)
        ApplyRect();
}

void CVideoPlayer::SetOwner(HWND owner)
{
    owner_ = owner;
    if (videoWindow_)
        ApplyOwner();
}

void CVideoPlayer::ApplyOwner()
{
    if (!owner_)
        return;
    // Results of the video window's calls do not matter: the picture simply
    // stays where it was.
    videoWindow_->put_Owner(reinterpret_cast<OAHWND>(owner_));
    // Replaces the whole style, so the window loses its caption and borders and is placed relative
    // to the owner.
    videoWindow_->put_WindowStyle(static_cast<LONG>(WS_CHILD));
}

void CVideoPlayer::ApplyRect()
{
    // An all-zero rectangle leaves the window where it is rather than shrinking it to nothing.
    if (rect_.left == 0 && rect_.top == 0 && rect_.right == 0 && rect_.bottom == 0)
        return;
    videoWindow_->SetWindowPosition(rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top);
}

void CVideoPlayer::ApplySettings()
{
    ApplyVolume();
    if (videoWindow_) {
        ApplyOwner();
        ApplyRect();
    }
}

void CVideoPlayer::QueryInterfaces()
{
    CMediaPlayerImpl<IVideoPlayer>::QueryInterfaces();
    if (FAILED(GetGraph()->QueryInterface(IID_IVideoWindow, reinterpret_cast<void**>(&videoWindow_))))
        throw CMediaPlayerException(L"get window");
}

void CVideoPlayer::ApplyVolume()
{
    if (hasSound_)
        CMediaPlayerImpl<IVideoPlayer>::ApplyVolume();
}

void CVideoPlayer::Render(IBaseFilter* source)
{
    CComPtr<IBaseFilter> renderer;
    // The newer mixing renderer is tried first, then the older one. If neither can be created or
    // added to the graph, renderer stays null and RenderStream picks a default, so only its own
    // failure is an error.
    if (FAILED(CoCreateInstance(CLSID_VideoMixingRenderer9, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                reinterpret_cast<void**>(&renderer))))
        CoCreateInstance(CLSID_VideoMixingRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                         reinterpret_cast<void**>(&renderer));
    if (renderer && FAILED(GetGraph()->AddFilter(renderer, L"video renderer")))
        renderer = nullptr;
    if (FAILED(GetBuilder()->RenderStream(nullptr, &MEDIATYPE_Video, source, nullptr, renderer)))
        throw CMediaPlayerException(L"render video");
    if (hasSound_)
        RenderAudio(source);
}

} // namespace libtamberly::player
