#pragma once

#include <win32/gdi.h>

#include <cstdint>

class CBitmap;
class CDC;

namespace libtamberly {

/// How a view port paints: background and foreground colours and the height
/// of the waveform in percent of the row (100 the full height).
struct STrackViewPortStyle {
    COLORREF background = 255;
    COLORREF foreground = 0xFF0000;
    std::uint32_t scalePercent = 100;

    bool operator==(const STrackViewPortStyle& other) const
    {
        return background == other.background && foreground == other.foreground && scalePercent == other.scalePercent;
    }
    bool operator!=(const STrackViewPortStyle& other) const { return !(*this == other); }
};

/// Paints the media content of one track (its waveform, its thumbnails) into a
/// bitmap it keeps between paints, so that a scroll paints only the columns
/// it uncovers. Interface thread only.
class ITrackViewPort {
public:
    /// What Draw has to do.
    enum ERedrawKind { REDRAW_NOTHING = 0, REDRAW_ALL = 1, REDRAW_SCROLL = 2 };

    virtual ~ITrackViewPort() = default;
    /// The last paint was not complete (the data was not ready).
    virtual bool IsDirty() const = 0;
    /// A changed style drops what is cached.
    virtual void SetStyle(const STrackViewPortStyle& style) = 0;
    /// Paints `rect`'s size (its position is not used) of the content that
    /// begins at media time `startTime` at `scale` ms per pixel. Returns the
    /// output bitmap, a copy of the content the caller may draw on; it
    /// belongs to the bitmaps collection, which may push it out when other
    /// view ports paint. Null for an empty rectangle, which paints nothing.
    virtual CBitmap* Draw(CDC& dc, const RECT& rect, std::uint32_t startTime, std::uint32_t scale) = 0;
    virtual ERedrawKind GetRedrawKind(const RECT& rect, std::uint32_t startTime, std::uint32_t scale) = 0;
    /// The output bitmap of the last Draw as the caller left it; null before
    /// the first, or once the collection pushed the picture out.
    virtual CBitmap* GetOutput() = 0;
    /// Paints the columns of `rect` (in bitmap pixels) whose left edge shows
    /// media time `time`; false when some of the data was not ready.
    virtual bool DrawContent(CDC& dc, const RECT& rect, std::uint32_t time) = 0;
};

} // namespace libtamberly
