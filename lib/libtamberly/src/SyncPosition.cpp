/*
 * Turns the slides' timings into an ordered map from start time to position and looks a time up in
 * it. An entry holds from its own time until the next one, and a final entry marks the end of the
 * last slide.
 */
#include <libtamberly/SyncPosition.h>

#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>

namespace libtamberly {

SyncBoundaries BuildSyncBoundaries(const libpresentation::ISlides& slides)
{
    SyncBoundaries boundaries;
    const unsigned int count = slides.GetCount();
    for (unsigned int i = 0; i < count; ++i) {
        const libpresentation::ISlide& slide = slides.GetSlide(i);
        if (slide.GetTransitionDuration() != 0)
            boundaries[slide.GetStartTime()] = {i, SSyncPosition::kTransition};
        const libpresentation::ISlideAnimationSteps& steps = slide.GetAnimationSteps();
        for (unsigned int j = 0; j < steps.GetCount(); ++j)
            boundaries[steps.GetStep(j).GetStartTime()] = {i, j};
    }
    // Written last, so the end wins over a step that starts at the same time.
    if (count != 0)
        boundaries[slides.GetSlide(count - 1).GetEndTime()] = {SSyncPosition::kEnd, SSyncPosition::kEnd};
    return boundaries;
}

// With boundaries at 0, 500 and 2000, both 500 and 700 give the entry at 500. An empty map or a
// time before the first boundary gives false and leaves `position` untouched.
bool FindSyncPosition(const SyncBoundaries& boundaries, std::uint32_t time, SSyncPosition& position)
{
    auto after = boundaries.upper_bound(time);
    if (after == boundaries.begin())
        return false;
    position = std::prev(after)->second;
    return true;
}

} // namespace libtamberly
