#pragma once

#include <libtamberly/Vizualizer.h>

#include <mfc/gdi_object.h>

#include <boost/shared_ptr.hpp>

#include <win32/geometry.h>

#include <cstdint>
#include <string>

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

    /// A label's text. Its parts follow the longest time shown, so that all
    /// labels have one width; tenths only for steps below a second.
    static std::wstring LabelText(std::uint32_t time, std::uint32_t maxTime, bool subSecond);

private:
    CFont font_;
    boost::shared_ptr<CBitmap> background_;
};

} // namespace libtamberly
