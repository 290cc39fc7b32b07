#pragma once

#include <powerpoint/object_model.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>

namespace genswf {
class CPptSlides;
} // namespace genswf

namespace libtamberly::slideshow {

/// Puts transition durations into PowerPoint for the length of a sync run and
/// the first values read back when it goes: the duration from PowerPoint 2010
/// on, the nearest speed before. Slides are reached through the wrapper's
/// per-index cache, so the restore finds the slides it changed even after a
/// slide was inserted in front. User-interface thread only.
class CSlideShowTransitionDurations {
public:
    explicit CSlideShowTransitionDurations(PowerPoint::_Presentation* presentation);
    /// Restores every changed slide; a failure goes on with the next slide.
    ~CSlideShowTransitionDurations();
    CSlideShowTransitionDurations(const CSlideShowTransitionDurations&) = delete;
    CSlideShowTransitionDurations& operator=(const CSlideShowTransitionDurations&) = delete;

    /// Below PowerPoint 2010, 0 ms changes nothing and a speed other than 1 to 3
    /// (or a duration other than 500, 750, 1000) throws libpresentation::CException.
    void SetDuration(std::uint32_t index, std::uint32_t milliseconds);
    bool HasSaved(std::uint32_t index) const { return saved_.count(index) != 0; }

private:
    boost::shared_ptr<genswf::CPptSlides> slides_;
    std::map<std::uint32_t, std::uint32_t> saved_;
};

} // namespace libtamberly::slideshow
