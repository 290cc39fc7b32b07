/*
 * Overrides the transition durations of single slides for a time and writes the former ones back
 * on destruction. SetDuration and the destructor share Write, which uses an exact duration where
 * the transition offers one and otherwise the nearest thing available, a speed. Only slides that
 * were really changed are remembered.
 */
#include <libtamberly/SlideShowTransitionDurations.h>

#include <genswf/PptPresentation.h>
#include <genswf/PptSlide.h>
#include <genswf/PptSlideShowTransition.h>
#include <genswf/PptSlides.h>

#include <libpresentation/TimeConversions.h>

#include <stdexcept>

namespace libtamberly::slideshow {
namespace {

/// Writes `milliseconds` unless the transition has it; the value it had before.
std::uint32_t Write(genswf::CPptSlideShowTransition& transition, std::uint32_t milliseconds, bool& changed)
{
    changed = false;
    if (transition.IsDurationAvailable()) {
        const std::uint32_t current = libpresentation::SecondsToMilliseconds(transition.GetDuration());
        // Compared in whole milliseconds, so a duration that already matches is neither written
        // nor reported as changed.
        if (current != milliseconds) {
            changed = true;
            transition.SetDuration(static_cast<float>(libpresentation::MillisecondsToSeconds(milliseconds)));
        }
        return current;
    }
    // Without a duration property only a speed can be set, and a speed cannot express zero; the
    // transition is left as it is.
    if (milliseconds == 0)
        return 0;
    const std::uint32_t current = libpresentation::TransitionSpeedToDuration(transition.GetSpeed());
    if (current != milliseconds) {
        changed = true;
        transition.SetSpeed(libpresentation::TransitionDurationToSpeed(milliseconds));
    }
    return current;
}

genswf::CPptSlideShowTransition& TransitionOf(genswf::CPptSlides& slides, std::uint32_t index)
{
    const boost::shared_ptr<genswf::CPptSlide> slide = slides.GetItem(static_cast<int>(index));
    // Thrown to the caller from SetDuration, but swallowed per slide in the destructor.
    if (!slide)
        throw std::out_of_range("slide index");
    return *slide->GetSlideShowTransition();
}

} // namespace

CSlideShowTransitionDurations::CSlideShowTransitionDurations(PowerPoint::_Presentation* presentation)
    : slides_(genswf::CPptPresentation::Create(presentation)->GetSlides())
{
}

CSlideShowTransitionDurations::~CSlideShowTransitionDurations()
{
    for (const auto& [index, milliseconds] : saved_) {
        try {
            bool changed = false;
            Write(TransitionOf(*slides_, index), milliseconds, changed);
        } catch (...) {
            // The other slides still get their own durations back.
        }
    }
}

void CSlideShowTransitionDurations::SetDuration(std::uint32_t index, std::uint32_t milliseconds)
{
    bool changed = false;
    const std::uint32_t previous = Write(TransitionOf(*slides_, index), milliseconds, changed);
    // A slide that already had the wanted duration gets no entry, so the destructor leaves it
    // alone.
    if (changed)
        saved_.emplace(index, previous);
}

} // namespace libtamberly::slideshow
