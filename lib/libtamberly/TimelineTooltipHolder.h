#pragma once

#include <libtamberly/TimelineTooltip.h>

#include <libpresentation/Forward.h>

#include <mfc/tooltip_ctrl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace libtamberly {

class CSlidesController;
class CTracksVizualizerUtils;

/// The timeline window's two tooltips: the hover tooltip with the times of the
/// slide, animation step or track under the pointer, and the tracking tooltip
/// that follows the pointer with the time a track drag is setting. The slides
/// row is one tool; every track painter registers its track as a tool of its
/// own. Application thread only.
class CTimelineTooltipHolder {
public:
    enum : int { kModeNone = 0, kModeHover = 1, kModeTracking = 2 };
    /// Text of the tracking tooltip, terminator included.
    static constexpr std::size_t kTrackingTextSize = 80;

    CTimelineTooltipHolder();
    ~CTimelineTooltipHolder();
    CTimelineTooltipHolder(const CTimelineTooltipHolder&) = delete;
    CTimelineTooltipHolder& operator=(const CTimelineTooltipHolder&) = delete;

    /// Makes both tooltips over `window` (not owned, nor are the others) with
    /// the slides tool; the hover tooltip is left active.
    void Create(CWnd* window, const CSlidesController* slides, const CTracksVizualizerUtils* utils);
    /// Hover or tracking tooltip on, or neither (kModeNone); the mode in force
    /// changes nothing.
    void SetMode(int mode);

    /// A tool for a track painter's track (not owned; the painter removes the
    /// tool before its track goes). Returns the tool's id.
    UINT_PTR AddTool(const libpresentation::media::IMediaTrack* track);
    void RemoveTool(UINT_PTR id);
    void RemoveAll();
    /// A track tool's rectangle is given in its row's pixels (the row's top at
    /// 0); the slides tool's in window pixels, of which only x counts: it always
    /// spans the slides row.
    void SetToolRect(UINT_PTR id, const RECT& rect);
    UINT_PTR GetSlidesToolId() const { return slidesToolId_; }

    /// Shows the tracking tooltip near the pointer with at most 79 characters
    /// of `text` and the description.
    void ShowTrackingTip(const std::wstring& text, const std::wstring& description);
    /// Hides the hover tooltip, so that it shows again with a new text.
    void Pop();
    void RelayEvent(MSG* message);

    /// The texts of a tool for the pointer at `clientPoint`; false for an
    /// unknown tool or no presentation.
    bool GetTipText(UINT_PTR id, const POINT& clientPoint, std::wstring& text, std::wstring& description) const;
    /// Answers the window's TTN_GETDISPINFOW and the tooltip's TTN_SHOW: the
    /// text of the tool under the pointer goes to the hover tooltip.
    void UpdateTipText(UINT_PTR id);
    /// The hover tooltip's window is going: the tools go with it.
    void OnTooltipDestroyed();

    /// The top of a track's row in window pixels: the audio row, or the video
    /// row under it when the audio row is shown.
    static int GetTrackRowTop(const libpresentation::media::IMediaTrack& track);

    CTimelineTooltip* GetHoverTooltip() const { return hover_.get(); }
    CToolTipCtrl* GetTrackingTooltip() const { return tracking_.get(); }

private:
    bool GetSlidesTipText(const POINT& clientPoint, std::wstring& text, std::wstring& description) const;
    static void GetTrackTipText(const libpresentation::media::IMediaTrack& track, std::wstring& text,
                                std::wstring& description);
    RECT ClientRect() const;

    CWnd* window_ = nullptr;
    std::unique_ptr<CTimelineTooltip> hover_;
    std::unique_ptr<CToolTipCtrl> tracking_;
    TTTOOLINFOW trackingInfo_{};
    wchar_t trackingText_[kTrackingTextSize] = {};
    int mode_ = kModeNone;
    UINT_PTR lastToolId_ = 0;
    UINT_PTR slidesToolId_ = 0;
    std::map<UINT_PTR, const libpresentation::media::IMediaTrack*> tracks_;
    const CSlidesController* slides_ = nullptr;
    const CTracksVizualizerUtils* utils_ = nullptr;
};

} // namespace libtamberly
