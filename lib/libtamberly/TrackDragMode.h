#pragma once

#include <cstdint>

namespace libtamberly {

/// What a drag in a track row does; the values are bits, so that a mask of
/// them tells which drags the editor state forbids.
enum TrackDragMode : std::uint32_t {
    TRACK_DRAG_NONE = 0,
    TRACK_DRAG_MOVE = 1,
    /// Tracks after a slide boundary follow a slide-timing drag.
    TRACK_DRAG_PINNED_SHIFT = 2,
    TRACK_DRAG_TRIM_END = 4,
    TRACK_DRAG_TRIM_START = 8,
    TRACK_DRAG_VOLUME = 16,
    /// The media slides inside the track's fixed place.
    TRACK_DRAG_PAN = 32,
    TRACK_DRAG_ALL = 0xFFFFFFFF,
};

} // namespace libtamberly
