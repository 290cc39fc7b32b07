#pragma once

#include <win32/geometry.h>

#include <libpresentation/Forward.h>

#include <cstdint>

class CDC;

namespace libtamberly {

class ITrackObjects;

/// The painter of one track of a track row: it keeps the track's display
/// geometry while a drag runs, its selection, hover and volume-drag state,
/// answers the row's hit tests, issues the track's edit commands through the
/// timeline controller and paints the track. Row rectangles are in row
/// pixels (the row's top at y 0); times are ms on the presentation timeline
/// unless said otherwise. Interface thread only.
class ITrackVizualizer {
public:
    virtual ~ITrackVizualizer() = default;
    virtual libpresentation::media::IMediaTrack* GetTrack() const = 0;
    /// Content, volume line, edge handles (for the active painter) and frame.
    virtual void Draw(CDC& dc, const RECT& row) = 0;
    /// At the display start, without handles.
    virtual void DrawAt(CDC& dc, const RECT& row) = 0;
    /// The media shifted inside the track by current - press.
    virtual void DrawPan(CDC& dc, const RECT& row, std::uint32_t press, std::uint32_t current) = 0;
    virtual void DrawTrimStart(CDC& dc, const RECT& row, std::uint32_t press, std::uint32_t current) = 0;
    virtual void DrawTrimEnd(CDC& dc, const RECT& row, std::uint32_t press, std::uint32_t current) = 0;
    /// Follows the pointer's vertical offset from the press with the volume:
    /// the track's volume changes at once (undo-free) so that playback hears it.
    virtual void DrawVolumeDrag(CDC& dc, const RECT& row, const POINT& press, const POINT& current) = 0;
    virtual void UpdateTooltipRect(const RECT& rect) = 0;
    virtual void RefreshVolume() = 0;
    virtual bool IsDirty() const = 0;
    virtual bool IsVolumeLocked() const = 0;
    virtual bool IsVolumeHandleHot() const = 0;
    /// True makes it the active painter; false clears that only when it is this one.
    virtual void SetActive(bool active) = 0;
    virtual void SelectIfIntersects(std::uint32_t from, std::uint32_t to) = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual bool ContainsTime(std::uint32_t time) const = 0;
    virtual bool IntersectsRange(std::uint32_t from, std::uint32_t to) const = 0;
    virtual bool IsSelected() const = 0;
    virtual bool IsActive() const = 0;
    virtual std::uint32_t GetDisplayStart() const = 0;
    virtual std::uint32_t GetDisplayEnd() const = 0;
    /// How much of the track's end a later track of the row covers.
    virtual std::uint32_t GetHiddenTail() const = 0;
    /// Track end - hidden tail.
    virtual std::uint32_t GetVisibleEnd() const = 0;
    virtual int GetVolumePercent() const = 0;
    /// Display start and end from the track; the hidden tail goes to 0 when asked.
    virtual void RefreshGeometry(bool resetTail) = 0;
    virtual void SetDisplayEnd(std::uint32_t time) = 0;
    virtual void SetDisplayStart(std::uint32_t time) = 0;
    virtual void SetHiddenTail(std::uint32_t ms) = 0;
    virtual std::uint32_t GetPlayedDuration() const = 0;
    virtual std::uint32_t GetMediaDuration() const = 0;
    virtual std::uint32_t GetTrackStart() const = 0;
    /// Start + played duration.
    virtual std::uint32_t GetTrackEnd() const = 0;
    /// The rectangle of display start .. display end in the row.
    virtual void GetRect(RECT& out, const RECT& row) const = 0;
    /// The same, cut to the view.
    virtual void GetVisibleRect(RECT& out, const RECT& row) const = 0;
    virtual void GetLeftHandleRect(RECT& out, const RECT& track) const = 0;
    virtual void GetRightHandleRect(RECT& out, const RECT& track) const = 0;
    /// The 5-px band around the volume line.
    virtual RECT GetVolumeRect(const RECT& row) const = 0;
    /// Not owned; given once after construction.
    virtual void SetTrackObjects(ITrackObjects* objects) = 0;
    /// Hovered = allowed and the point on the volume handle or in the band.
    virtual void UpdateHover(const POINT& point, const RECT& row, bool allowed) = 0;
    /// Sets and returns whether the volume handle is hot.
    virtual bool HitVolumeHandle(const POINT& point, const RECT& row, bool allowed) = 0;
    /// MoveTrack to the display start.
    virtual void CommitMove() = 0;
    virtual void CommitTrimStart(std::uint32_t press, std::uint32_t current) = 0;
    virtual void CommitTrimEnd(std::uint32_t press, std::uint32_t current) = 0;
    virtual void CommitPan(std::uint32_t press, std::uint32_t current) = 0;
    virtual void BeginVolumeDrag() = 0;
    /// Puts the volume of the press back, then records the new one as one
    /// undoable command unless cancelled; nothing without a running drag.
    virtual void EndVolumeDrag(bool cancel) = 0;
    /// The dragged end: at least the least track width after the display
    /// start, at most the media's end.
    virtual std::uint32_t GetTrimEndTarget(std::uint32_t press, std::uint32_t current) const = 0;
    virtual void GetTrimStartTarget(std::uint32_t press, std::uint32_t current, std::uint32_t& start,
                                    std::uint32_t& trimStart) const = 0;
    /// More than 40 px wide.
    virtual bool HasRoomForVolumeHandle(const RECT& track) const = 0;
    virtual bool IsHovered() const = 0;
    /// The volume band's limits in the row: 200 % at the top, 0 % at the bottom.
    virtual int GetVolumeTop() const = 0;
    virtual int GetVolumeBottom() const = 0;
    /// The playback volume of the row's kind is 0.
    virtual bool IsRowMuted() const = 0;
};

/// The painter under the pointer or being dragged, shared by both rows; null
/// when the pointer is elsewhere.
ITrackVizualizer* GetActiveTrackVizualizer();
void SetActiveTrackVizualizer(ITrackVizualizer* painter);

} // namespace libtamberly
