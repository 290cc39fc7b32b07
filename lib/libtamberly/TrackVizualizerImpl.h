/*
 * Paints one media track into its timeline row, answers hit tests against it and carries the drags
 * of the pointer on it. Each drag kind has a Draw call and a Commit call, and the time drags hand
 * the same press and current times to both. The display start, display end and hidden tail are the
 * painter's own values beside the track's times. The content comes from a shared view port, and a
 * record of the last paint decides whether the finished picture can be reused.
 */
#pragma once

#include <libtamberly/ITrackVizualizer.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>

class CBitmap;

namespace libtamberly {

class CTimelineTooltipHolder;
class CTracksBitmapsCollection;
class CTracksVizualizerUtils;
class ITrackObjects;
class ITrackViewPort;

/// The common painter of a track of type Track (an audio or a video track).
/// The track belongs to the row's list, which outlives the painter.
template <class Track>
class CTrackVizualizerImpl : public ITrackVizualizer {
public:
    /// Registers with the tooltip (which may be null) until destroyed.
    CTrackVizualizerImpl(Track& track, const boost::shared_ptr<ITrackViewPort>& viewPort,
                         CTracksBitmapsCollection& bitmaps, const CTracksVizualizerUtils& utils,
                         CTimelineTooltipHolder* tooltip);
    ~CTrackVizualizerImpl() override;
    // A copy would hold the same tooltip id as its source, and IsActive, which compares addresses,
    // would tell the two apart.
    CTrackVizualizerImpl(const CTrackVizualizerImpl&) = delete;
    CTrackVizualizerImpl& operator=(const CTrackVizualizerImpl&) = delete;

    libpresentation::media::IMediaTrack* GetTrack() const override;
    void Draw(CDC& dc, const RECT& row) override;
    void DrawAt(CDC& dc, const RECT& row) override;
    // Both arguments are times, not pixels. They are unsigned, so a drag to an earlier time needs
    // care: 4200 - 5000 is -800 as a signed difference but wraps to 4294966496 in 32 unsigned
    // bits.
    void DrawPan(CDC& dc, const RECT& row, std::uint32_t press, std::uint32_t current) override;
    void DrawTrimStart(CDC& dc, const RECT& row, std::uint32_t press, std::uint32_t current) override;
    void DrawTrimEnd(CDC& dc, const RECT& row, std::uint32_t press, std::uint32_t current) override;
    // Takes points where the other drags take times, because the volume line moves vertically.
    void DrawVolumeDrag(CDC& dc, const RECT& row, const POINT& press, const POINT& current) override;
    void UpdateTooltipRect(const RECT& rect) override;
    void RefreshVolume() override;
    bool IsDirty() const override;
    bool IsVolumeHandleHot() const override { return volumeHandleHot_; }
    void SetActive(bool active) override;
    void SelectIfIntersects(std::uint32_t from, std::uint32_t to) override;
    // Changes the flag only. The flag is also part of SPainted, so the next paint no longer
    // matches the last one.
    void SetSelected(bool selected) override { selected_ = selected; }
    bool ContainsTime(std::uint32_t time) const override;
    bool IntersectsRange(std::uint32_t from, std::uint32_t to) const override;
    bool IsSelected() const override { return selected_; }
    // No flag is kept here. One pointer can equal only one painter, so making another painter
    // active turns this one inactive without a call to it.
    bool IsActive() const override { return GetActiveTrackVizualizer() == this; }
    std::uint32_t GetDisplayStart() const override { return displayStart_; }
    std::uint32_t GetDisplayEnd() const override { return displayEnd_; }
    std::uint32_t GetHiddenTail() const override { return hiddenTail_; }
    std::uint32_t GetVisibleEnd() const override;
    int GetVolumePercent() const override { return volumePercent_; }
    void RefreshGeometry(bool resetTail) override;
    void SetDisplayEnd(std::uint32_t time) override { displayEnd_ = time; }
    void SetDisplayStart(std::uint32_t time) override { displayStart_ = time; }
    void SetHiddenTail(std::uint32_t ms) override { hiddenTail_ = ms; }
    std::uint32_t GetPlayedDuration() const override;
    std::uint32_t GetMediaDuration() const override;
    std::uint32_t GetTrackStart() const override;
    std::uint32_t GetTrackEnd() const override;
    void GetRect(RECT& out, const RECT& row) const override;
    void GetVisibleRect(RECT& out, const RECT& row) const override;
    // Expects the track's rectangle, as GetRect gives it, and not the row's.
    void GetLeftHandleRect(RECT& out, const RECT& track) const override;
    void GetRightHandleRect(RECT& out, const RECT& track) const override;
    RECT GetVolumeRect(const RECT& row) const override;
    void SetTrackObjects(ITrackObjects* objects) override { objects_ = objects; }
    void UpdateHover(const POINT& point, const RECT& row, bool allowed) override;
    bool HitVolumeHandle(const POINT& point, const RECT& row, bool allowed) override;
    void CommitMove() override;
    void CommitTrimStart(std::uint32_t press, std::uint32_t current) override;
    void CommitTrimEnd(std::uint32_t press, std::uint32_t current) override;
    void CommitPan(std::uint32_t press, std::uint32_t current) override;
    void BeginVolumeDrag() override;
    void EndVolumeDrag(bool cancel) override;
    std::uint32_t GetTrimEndTarget(std::uint32_t press, std::uint32_t current) const override;
    // Gives two values because trimming the front moves the track's start and the point where its
    // media begins.
    void GetTrimStartTarget(std::uint32_t press, std::uint32_t current, std::uint32_t& start,
                            std::uint32_t& trimStart) const override;
    bool HasRoomForVolumeHandle(const RECT& track) const override;
    bool IsHovered() const override { return hovered_; }

    /// The new trims of a pan by current - press; the track keeps its place.
    void GetPanTarget(std::uint32_t press, std::uint32_t current, std::uint32_t& trimStart,
                      std::uint32_t& trimEnd) const;
    /// The volume line's y for a percent, clamped to the band.
    int GetVolumeY(int percent) const;
    /// The volume handle's square for the track rectangle.
    RECT GetVolumeHandleRect(const RECT& track) const;

protected:
    // The painter being const does not extend to the track: a const method can still change it
    // through this reference.
    Track& GetTypedTrack() const { return *track_; }
    const CTracksVizualizerUtils& GetUtils() const { return *utils_; }

private:
    enum EHandles { HANDLES_NONE, HANDLES_NORMAL, HANDLES_TRIM_START, HANDLES_TRIM_END };
    /// Everything the last paint's overlays depended on: the same again
    /// over an unchanged content reuses the painted bitmap as it is.
    struct SPainted {
        RECT track{0, 0, 0, 0};
        RECT clip{0, 0, 0, 0};
        std::uint32_t mediaTime = 0;
        std::uint32_t scale = 0;
        int percent = 0;
        EHandles handles = HANDLES_NONE;
        bool selected = false;
        bool hovered = false;
        bool locked = false;
        // A new input of the overlays needs a field here and a place in this comparison. If
        // percent were left out, a change from 80 to 60 with all else equal would reuse the
        // picture showing 80.
        bool operator==(const SPainted& other) const;
    };
    /// Paints the track's media from `trimStart` at `start` .. `end`, then
    /// the overlays, into the track's visible rectangle of `dc`.
    void Paint(CDC& dc, const RECT& row, std::uint32_t start, std::uint32_t end, std::uint32_t trimStart,
               EHandles handles);
    void DrawVolumeLine(CDC& dc, const RECT& track, const RECT& clip);
    void DrawHandles(CDC& dc, const RECT& track, EHandles handles);
    void DrawFrame(CDC& dc, const RECT& track);
    void RefreshTooltip();

    bool selected_ = false;
    int volumePercent_ = 100;
    // The initial -1 lies outside the percentages, so it differs from a press at volume 0.
    int volumePercentAtPress_ = -1;
    bool hovered_ = false;
    bool volumeHandleHot_ = false;
    Track* track_;
    std::uint32_t displayStart_ = 0;
    std::uint32_t displayEnd_ = 0;
    std::uint32_t hiddenTail_ = 0;
    // Shared ownership keeps the view port alive as long as the painter. The view port removes its
    // entry from the bitmaps collection when it goes, so the collection must outlive the painter
    // too.
    boost::shared_ptr<ITrackViewPort> viewPort_;
    CTracksBitmapsCollection* bitmaps_;
    // Starts at -1, as there may be no tooltip to register with.
    int toolId_ = -1;
    CTimelineTooltipHolder* tooltip_;
    // Null until SetTrackObjects is called, since the constructor takes no drawing objects; set it
    // before painting.
    ITrackObjects* objects_ = nullptr;
    const CTracksVizualizerUtils* utils_;
    SPainted painted_;
    // Needed beside painted_, whose default values are an ordinary state that a comparison alone
    // could not tell from a real paint.
    bool paintedValid_ = false;
};

} // namespace libtamberly
