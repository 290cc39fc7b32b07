// The filter graph manager: the renderers' window, picture and sound, through the first filter that has them.

#include "filter_graph.h"

namespace dshow {

// put_Caption and the methods after it keep no window, picture or sound state here: a call goes
// through Through to the interface named in angle brackets, and the HRESULT of that interface's
// method comes back through the lambda.
HRESULT CFilterGraph::put_Caption(BSTR caption)
{
    // The lambda captures the arguments by reference, so it has to run before Through returns and
    // must not be stored.
    return Through<IVideoWindow>([&](IVideoWindow* w) { return w->put_Caption(caption); });
}

HRESULT CFilterGraph::get_Caption(BSTR* caption)
{
    return Through<IVideoWindow>([&](IVideoWindow* w) { return w->get_Caption(caption); });
}

HRESULT CFilterGraph::put_WindowStyle(LONG style)
{
    return Through<IVideoWindow>([&](IVideoWindow* w) { return w->put_WindowStyle(style); });
}

HRESULT CFilterGraph::get_WindowStyle(LONG* style)
{
    return Through<IVideoWindow>([&](IVideoWindow* w) { return w->get_WindowStyle(style); });
}

// The value is an OLE boolean: OATRUE is -1 and OAFALSE is 0, so a C++ true turned into 1 is a
// different number.
HRESULT CFilterGraph::put_Visible(LONG visible)
{
    return Through<IVideoWindow>([&](IVideoWindow* w) { return w->put_Visible(visible); });
}

HRESULT CFilterGraph::get_Visible(LONG* visible)
{
    return Through<IVideoWindow>([&](IVideoWindow* w) { return w->get_Visible(visible); });
}

// OAHWND is an integer as wide as a pointer, so a caller casts its HWND to it.
HRESULT CFilterGraph::put_Owner(OAHWND owner)
{
    return Through<IVideoWindow>([&](IVideoWindow* w) { return w->put_Owner(owner); });
}

HRESULT CFilterGraph::get_Owner(OAHWND* owner)
{
    return Through<IVideoWindow>([&](IVideoWindow* w) { return w->get_Owner(owner); });
}

// Takes a width and a height, not a right and a bottom edge: left 10 with width 320 ends at 330.
HRESULT CFilterGraph::SetWindowPosition(LONG left, LONG top, LONG width, LONG height)
{
    return Through<IVideoWindow>([&](IVideoWindow* w) { return w->SetWindowPosition(left, top, width, height); });
}

HRESULT CFilterGraph::GetWindowPosition(LONG* left, LONG* top, LONG* width, LONG* height)
{
    return Through<IVideoWindow>([&](IVideoWindow* w) { return w->GetWindowPosition(left, top, width, height); });
}

// REFERENCE_TIME counts units of 100 ns, so 25 frames a second is 400000.
HRESULT CFilterGraph::get_AvgTimePerFrame(REFERENCE_TIME* time)
{
    return Through<IBasicVideo>([&](IBasicVideo* v) { return v->get_AvgTimePerFrame(time); });
}

HRESULT CFilterGraph::get_SourceWidth(LONG* width)
{
    return Through<IBasicVideo>([&](IBasicVideo* v) { return v->get_SourceWidth(width); });
}

HRESULT CFilterGraph::get_SourceHeight(LONG* height)
{
    return Through<IBasicVideo>([&](IBasicVideo* v) { return v->get_SourceHeight(height); });
}

HRESULT CFilterGraph::GetVideoSize(LONG* width, LONG* height)
{
    return Through<IBasicVideo>([&](IBasicVideo* v) { return v->GetVideoSize(width, height); });
}

// IBasicAudio measures volume in hundredths of a decibel, from -10000 for silence to 0 for full,
// so -600 is 6 dB down.
HRESULT CFilterGraph::put_Volume(LONG volume)
{
    return Through<IBasicAudio>([&](IBasicAudio* a) { return a->put_Volume(volume); });
}

HRESULT CFilterGraph::get_Volume(LONG* volume)
{
    return Through<IBasicAudio>([&](IBasicAudio* a) { return a->get_Volume(volume); });
}

// Balance runs from -10000 to 10000 with 0 as the centre; negative values favour the left channel.
HRESULT CFilterGraph::put_Balance(LONG balance)
{
    return Through<IBasicAudio>([&](IBasicAudio* a) { return a->put_Balance(balance); });
}

HRESULT CFilterGraph::get_Balance(LONG* balance)
{
    return Through<IBasicAudio>([&](IBasicAudio* a) { return a->get_Balance(balance); });
}

} // namespace dshow
