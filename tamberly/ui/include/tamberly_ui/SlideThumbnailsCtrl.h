#pragma once

#include <tamberly_ui/SlideTooltip.h>

#include <libtamberly/CursorListenerImpl.h>
#include <libtamberly/LazyPresentationCursorMover.h>
#include <libtamberly/TamberlyState.h>
#include <libtamberly/TransparentBitmap.h>

#include <libpresentation/Forward.h>

#include <mfc/gdi_object.h>
#include <mfc/list_box.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace libtamberly {

/// The list of slide pictures with their numbers. The slide under the cursor
/// is selected; choosing a row moves the cursor, or the sync session, to that
/// slide. Pictures are exported one per tick of the load timer, only for the
/// rows in view, so the list stays responsive while slides render.
/// Application thread only.
class CSlideThumbnailsCtrl : public CListBox,
                             public CCursorListenerImpl<CSlideThumbnailsCtrl>,
                             public CTamberlyState::CListenerHelper {
public:
    static constexpr UINT_PTR kLoadTimer = 3;
    static constexpr UINT_PTR kQueueTimer = 4;
    static constexpr unsigned int kNone = ~0u;
    static constexpr std::uint32_t kMinLoadPeriod = 325;

    CSlideThumbnailsCtrl();
    ~CSlideThumbnailsCtrl() override;

    /// Fills the list with the slides, pictures of `width` x `height` to come.
    virtual void SetSlides(libpresentation::ISlides* slides, unsigned int width, unsigned int height);
    virtual void SetSelection(unsigned int index);

    void OnCursorMoved(unsigned int time);
    void OnCursorChanged(unsigned int position) override { OnCursorMoved(position); }
    void OnStateChanged(unsigned int state) override;
    void OnTimelineEvent(unsigned int event);

    unsigned int GetSelection() const { return selected_; }
    unsigned int GetHovered() const { return hovered_; }
    /// The rows waiting for their picture, in row order.
    const std::vector<unsigned int>& GetLoadQueue() const { return queue_; }
    bool IsLoaded(unsigned int index) const { return index < loaded_.size() && loaded_[index]; }
    bool IsStopped() const { return stopped_; }
    std::uint32_t GetLoadPeriod() const { return loadPeriod_; }
    bool IsListEnabled() const { return enabled_; }

    void DrawItem(LPDRAWITEMSTRUCT draw) override;
    void MeasureItem(LPMEASUREITEMSTRUCT measure) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int OnCreate(LPCREATESTRUCTW create);
    void OnNcDestroy();
    void OnTimer(UINT_PTR id);
    void OnSize(UINT type, int cx, int cy);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnSelChange();
    void OnGetDispInfo(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    struct SItem {
        libpresentation::ISlide* slide;
        std::wstring number;
        std::shared_ptr<CBitmap> picture;
        bool hidden;
    };

    void QueueVisibleItems();
    bool LoadThumbnail(unsigned int index);
    void StartLoadTimer();
    void StopLoadTimer();
    void RestartQueueTimer();
    void InvalidateRow(unsigned int index);
    void ScrollIntoView(unsigned int index);
    /// The row under a point of the client area, kNone for none.
    unsigned int RowAt(CPoint point) const;
    void SetHovered(unsigned int index);
    bool IsSessionActive() const;

    unsigned int selected_ = kNone;
    unsigned int count_ = 0;
    std::vector<unsigned int> queue_;
    std::set<unsigned int> pending_;
    std::vector<bool> loaded_;
    bool stopped_ = true;
    bool loadTimerRunning_ = false;
    std::uint32_t loadPeriod_ = kMinLoadPeriod;
    boost::shared_ptr<CBitmap> selectionBackground_;
    boost::shared_ptr<CBitmap> hoverBackground_;
    CTransparentBitmap placeholder_;
    std::vector<std::unique_ptr<SItem>> items_;
    unsigned int hovered_ = kNone;
    unsigned int pictureWidth_ = 0;
    unsigned int pictureHeight_ = 0;
    CFont numberFont_;
    CSlideTooltip tooltip_;
    bool enabled_ = true;
    bool trackingLeave_ = false;
    std::uint32_t timelineCookie_ = 0;
    CLazyPresentationCursorMover mover_;
};

} // namespace libtamberly
