#pragma once

// The engine's DirectShow filters: capture grabbers that hand pictures and
// sound to the media graph, the volume filter, and the playback source that
// reads media files with FFmpeg. Each factory throws CException when the
// filter cannot be made; the filters themselves never let an exception out
// of a DirectShow call.

#include <com/com_ptr.h>
#include <dshow/interfaces.h>

#include <string>

namespace libmedia {

class CAudioParameters;
class CVideoParameters;
class IFrameListener;
class IStream;

/// The listener, the parameter record and the flag must outlive the filter.
/// The record and the flag are written while the camera's pin connects; the
/// listener gets each picture, top row first, on the streaming thread. A
/// failure of the listener is reported to the graph once as EC_ERRORABORT.
CComPtr<IBaseFilter> CreateVideoGrabberDirectShow(IFrameListener* listener, CVideoParameters* parameters,
                                                  bool* compressed);
/// As the video grabber, for PCM sound.
CComPtr<IBaseFilter> CreateAudioGrabberDirectShow(IFrameListener* listener, CAudioParameters* parameters);
/// An in-place filter that scales PCM samples; see IVolumeChangeDirectShow.
CComPtr<IBaseFilter> CreateVolumeChangeDirectShow();
/// A source with one pin per video or audio stream of the file. The stream
/// must outlive the filter.
CComPtr<IBaseFilter> CreateDemuxDirectShow(IStream& stream, const std::wstring& fileName);

} // namespace libmedia
