#pragma once

#include <libtamberly/Vizualizer.h>

#include <libpresentation/Forward.h>

#include <mfc/gdi_object.h>

#include <boost/shared_ptr.hpp>

#include <win32/geometry.h>

class CDC;

namespace libtamberly {

class CPostPainter;
class CTimelineTooltipHolder;
class CTransparentBitmap;
struct SSlidesDragState;

/// Paints the slides row: one strip per slide with its title and its
/// animation-step markers, the times of a running slide-timing drag in place
/// of the model's, and the line of the held step over all rows.
class CSlidesVizualizer : public CVizualizer {
public:
    /// None of them is owned; the tooltip holder may be null.
    CSlidesVizualizer(const ITimelineViewInfo* view, CPostPainter* postPainter, CTimelineTooltipHolder* tooltip);
    ~CSlidesVizualizer() override;

    /// `strip` is the row's band in row pixels, `full` the band down through
    /// the shown track rows. Null slides draw the empty row.
    void Draw(libpresentation::ISlides* slides, CDC& dc, const RECT& strip, const RECT& full,
              const SSlidesDragState& drag);

    /// Window x where the last slide drawn ends: the slides tooltip covers the
    /// row up to there.
    int GetDrawnRight() const { return lastDrawnRight_; }

    /// Slides narrower than this show no title.
    static constexpr int kMinTitleWidth = 21;

private:
    void DrawSlide(const libpresentation::ISlide& slide, CDC& dc, const RECT& strip, const RECT& full,
                   const SSlidesDragState& drag);
    void DrawStepMarker(CDC& dc, int x, const RECT& strip, bool held);
    void DrawTitle(const libpresentation::ISlide& slide, CDC& dc, const RECT& slideRect);

    CPostPainter* postPainter_;
    CTimelineTooltipHolder* tooltip_;
    boost::shared_ptr<CBitmap> background_;
    boost::shared_ptr<CBitmap> slideBitmap_;
    boost::shared_ptr<CBitmap> slideEndBitmap_;
    boost::shared_ptr<CTransparentBitmap> stepMarker_;
    boost::shared_ptr<CTransparentBitmap> heldStepMarker_;
    CFont font_;
    int lastDrawnRight_ = 0;
};

} // namespace libtamberly
