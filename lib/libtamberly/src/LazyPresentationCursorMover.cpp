/*
 * Moves the presentation cursor, either at once or after a delay that restarts with each further
 * move, so a quick run of moves ends in one positioning at the last target. MoveTo records and
 * dispatches the target and suspends playback, then applies the position itself or leaves that to
 * OnTimer. The flag suspended_ spans the whole run, so playback is suspended once and resumed
 * once.
 */
#include <libtamberly/LazyPresentationCursorMover.h>

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/IPlaybackController.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>

namespace libtamberly {
namespace {

constexpr unsigned int kPlayingState = 2;

controller::CEditor& Editor()
{
    return controller::CEditor::Instance();
}

bool IsPlaying()
{
    return Editor().GetState().Is(kPlayingState);
}

} // namespace

CLazyPresentationCursorMover::CLazyPresentationCursorMover()
    : timer_([this] { OnTimer(); }, kLazyDelayMs), target_(GetCursorObject().GetPosition())
{
}

CLazyPresentationCursorMover::~CLazyPresentationCursorMover()
{
    try {
        if (suspended_) {
            // A move still waiting for the timer is given up here, but the playback suspended for
            // it is resumed.
            suspended_ = false;
            if (IsPlaying())
                Editor().GetMediaController().Resume();
        }
    } catch (...) {
        // A player that cannot go on stays where it is.
    }
    timer_.Stop();
}

void CLazyPresentationCursorMover::Navigate(unsigned int command, bool immediate, bool resume)
{
    const std::uint32_t target = GetNavigationTarget(command);
    if (target != GetCursorObject().GetPosition())
        MoveTo(target, immediate, resume);
}

void CLazyPresentationCursorMover::MoveTo(std::uint32_t position, bool immediate, bool resume)
{
    resume_ = resume;
    immediate_ = immediate;
    target_ = position;
    Dispatch(target_);
    timer_.Stop();
    // Only the first move of a run suspends the player; later ones find suspended_ already set.
    if (!suspended_ && IsPlaying())
        Editor().GetMediaController().Suspend();
    suspended_ = true;
    if (!immediate_) {
        timer_.Start();
        return;
    }
    // An immediate move ends the suspension itself, so resume matters only to the delayed path.
    ApplyPosition(target_);
    ResumePlayback();
}

void CLazyPresentationCursorMover::MoveToSlide(unsigned int slideIndex)
{
    const boost::shared_ptr<libpresentation::IPresentation> presentation = Editor().GetPresentation();
    if (!presentation)
        return;
    MoveTo(presentation->GetSlides()->GetSlide(slideIndex).GetStartTime(), true, true);
}

void CLazyPresentationCursorMover::OnTimer()
{
    timer_.Stop();
    ApplyPosition(target_);
    // With resume_ false the player stays suspended after the position is applied, until a later
    // move resumes it or the destructor does.
    if (resume_ && suspended_)
        ResumePlayback();
}

void CLazyPresentationCursorMover::ResumePlayback()
{
    suspended_ = false;
    if (IsPlaying())
        Editor().GetMediaController().Resume();
}

void CLazyPresentationCursorMover::ApplyPosition(std::uint32_t position)
{
    controller::CEditor& editor = Editor();
    if (immediate_)
        editor.GetPlaybackController().MoveTo(position);
    else
        editor.GetPlaybackController().Seek(position);
    GetCursorObject().SetPosition(position);
    editor.GetMediaController().SetStartPosition(position);
}

std::uint32_t CLazyPresentationCursorMover::GetNavigationTarget(unsigned int command) const
{
    const boost::shared_ptr<const libpresentation::IPresentation> presentation = Editor().GetPresentation();
    if (!presentation)
        return 0;
    // Steps start from the last target, not from the cursor, so repeated commands within the delay
    // build on each other.
    const std::uint32_t p = target_;
    const libpresentation::ISlides& slides = *presentation->GetSlides();
    const unsigned int count = slides.GetCount();
    // The finders answer with a negative number when there is nothing in that direction, and the
    // position then stays as it is.
    const auto orAt = [p](int found) { return found < 0 ? p : static_cast<std::uint32_t>(found); };
    switch (command) {
    case kTimelineStart:
        return 0;
    case kTimelineEnd:
        return controller::GetTimelineDuration();
    case kPreviousSlideMark:
        return orAt(controller::FindNearestSlideMark(p, true));
    case kNextSlideMark:
        return orAt(controller::FindNearestSlideMark(p, false));
    case kPreviousTrackEdge:
        return orAt(controller::FindNearestTrackEdge(p, true));
    case kNextTrackEdge:
        return orAt(controller::FindNearestTrackEdge(p, false));
    default:
        break;
    }
    // The slide commands below need a last slide; with a count of 0, count - 1 would wrap round to
    // a huge index.
    if (count == 0)
        return p;
    const libpresentation::ISlide& last = slides.GetSlide(count - 1);
    const int index = controller::FindSlideIndexAtTime(p, true);
    switch (command) {
    case kPreviousSlide:
        // A time in no slide gives a negative index and is treated as lying behind the last slide.
        if (index < 0)
            return last.GetStartTime();
        return slides.GetSlide(index == 0 ? 0 : index - 1).GetStartTime();
    case kSlideStart: {
        if (index < 0)
            return last.GetEndTime();
        const std::uint32_t start = slides.GetSlide(index).GetStartTime();
        // At a slide's start the command steps back one slide. With slides starting at 0 and 4000,
        // 6000 leads to 4000, and 4000, found in the second slide, leads to 0.
        return p == start && index > 0 ? slides.GetSlide(index - 1).GetStartTime() : start;
    }
    case kNextSlide:
        if (index < 0)
            return p;
        return static_cast<unsigned int>(index) + 1 < count ? slides.GetSlide(index + 1).GetStartTime()
                                                            : last.GetEndTime();
    default:
        return p;
    }
}

} // namespace libtamberly
