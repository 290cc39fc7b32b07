#pragma once

#include <libtamberly/MediaTrackCache.h>

namespace libtamberly {

/// The waveform file of an audio file, directly in the presentation's cache folder.
class CAudioTrackCache : public CMediaTrackCache {
public:
    CAudioTrackCache(const std::wstring& mediaPath, const std::wstring& presentationCacheFolder)
        : CMediaTrackCache(mediaPath, presentationCacheFolder, 1)
    {
    }
};

} // namespace libtamberly
