#pragma once

#include <libtamberly/Vizualizer.h>

#include <mfc/gdi_object.h>

#include <boost/shared_ptr.hpp>

#include <win32/geometry.h>

class CDC;

namespace libtamberly {

/// Paints the time ruler: its background, the time labels one ruler step
/// apart and ten ticks per step.
class CRulerVizualizer : public CVizualizer {
public:
    static constexpr int kHeight = 30;

    explicit CRulerVizualizer(const ITimelineViewInfo* view);
    ~CRulerVizualizer() override;

    virtual void Draw(CDC& dc, const RECT& rect);

private:
    CFont font_;
    boost::shared_ptr<CBitmap> background_;
};

} // namespace libtamberly
