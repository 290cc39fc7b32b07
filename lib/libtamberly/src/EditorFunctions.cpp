/*
 * Answers questions about the open presentation's timeline: how long it is, which slide lies at a
 * time, and where the next or previous edge is. The functions keep no state and ask
 * CEditor::Instance afresh on each call. With nothing open, the searches return -1,
 * GetSlideAtCursor returns null and the slides' duration is 0.
 */
#include <libtamberly/EditorFunctions.h>

#include <libtamberly/Editor.h>
#include <libtamberly/IMediaRecorder.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/IRecordController.h>

#include <libpresentation/IAudioTracks.h>
#include <libpresentation/IMediaTrack.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoTracks.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace libtamberly::controller {
namespace {

using libpresentation::media::IMediaTracks;

// The end of a track list: its last track's end, or where a running
// recording has reached. An absent list (nothing open) counts as empty.
std::uint32_t TracksEnd(const IMediaTracks* tracks, const IMediaRecorder* recorder)
{
    // The largest end wins, so the list's order doesn't matter. A recording started at 5000 that
    // has run for 2000 ms gives at least 7000.
    std::uint32_t end = 0;
    if (tracks) {
        for (unsigned int i = 0; i < tracks->GetCount(); ++i) {
            const auto* track = tracks->GetTrack(i);
            end = std::max(end, track->GetStartTime() + track->GetDuration());
        }
    }
    if (recorder)
        end = std::max(end, recorder->GetStartTime() + recorder->GetElapsedMs());
    return end;
}

// The nearest start or end of the list's tracks strictly after (before) the time.
std::optional<std::uint32_t> NearestEdge(const IMediaTracks& tracks, std::uint32_t time, bool backward)
{
    std::optional<std::uint32_t> best;
    for (unsigned int i = 0; i < tracks.GetCount(); ++i) {
        const auto* track = tracks.GetTrack(i);
        const std::uint32_t start = track->GetStartTime();
        for (std::uint32_t edge : {start, start + track->GetDuration()}) {
            // An edge at the time itself is skipped, or repeated jumps would stay put. With tracks
            // 1000-3000 and 3000-4000, going from 3000 gives 4000 forward and 1000 backward.
            if (backward ? edge >= time : edge <= time)
                continue;
            if (!best || (backward ? edge > *best : edge < *best))
                best = edge;
        }
    }
    return best;
}

} // namespace

CSettings& GetSettings()
{
    return CEditor::Instance().GetSettings();
}

// Fills the caller's pointer and returns that same reference, so the result can be tested within
// the call's expression.
boost::shared_ptr<libpresentation::IPresentation>&
GetPresentation(boost::shared_ptr<libpresentation::IPresentation>& presentation)
{
    presentation = CEditor::Instance().GetPresentation();
    return presentation;
}

std::uint32_t GetSlidesDuration()
{
    const auto presentation = CEditor::Instance().GetPresentation();
    return presentation ? presentation->GetSlides()->GetDuration() : 0;
}

// Both ends of a slide are inclusive, so a shared boundary matches two slides and fromEnd decides.
// With slides 0-5000 and 5000-9000, time 5000 gives the first when false and the second when true.
int FindSlideIndexAtTime(std::uint32_t time, bool fromEnd)
{
    const auto presentation = CEditor::Instance().GetPresentation();
    if (!presentation)
        return -1;
    const libpresentation::ISlides& slides = *presentation->GetSlides();
    const unsigned int count = slides.GetCount();
    for (unsigned int n = 0; n < count; ++n) {
        const libpresentation::ISlide& slide = slides.GetSlide(fromEnd ? count - 1 - n : n);
        if (slide.GetStartTime() <= time && time <= slide.GetEndTime())
            return static_cast<int>(slide.GetIndex());
    }
    return -1;
}

std::uint32_t GetTimelineDuration()
{
    CEditor& editor = CEditor::Instance();
    // May be null. It is passed for both track lists below, which doesn't alter the maximum.
    const IMediaRecorder* recorder = editor.GetRecordController().GetRecorder(IRecordController::kRecordAny);
    CTimelineController& timeline = editor.GetTimelineController();
    return std::max({GetSlidesDuration(), TracksEnd(timeline.GetAudioTracks().get(), recorder),
                     TracksEnd(timeline.GetVideoTracks().get(), recorder)});
}

std::uint32_t ClampTimelinePosition(int time)
{
    // Tested before the cast: -1 would turn into 4294967295 and be clamped to the end instead of
    // to 0.
    if (time < 0)
        return 0;
    return std::min(static_cast<std::uint32_t>(time), GetTimelineDuration());
}

// The slide belongs to the presentation, so the pointer must not be kept beyond it. On a shared
// boundary this is the slide that starts there.
libpresentation::ISlide* GetSlideAtCursor()
{
    const int index = FindSlideIndexAtTime(CEditor::Instance().GetPresentationCursor().GetPosition(), true);
    if (index < 0)
        return nullptr;
    return &CEditor::Instance().GetPresentation()->GetSlides()->GetSlide(static_cast<unsigned int>(index));
}

int FindNearestTrackEdge(std::uint32_t time, bool backward)
{
    const auto presentation = CEditor::Instance().GetPresentation();
    if (!presentation)
        return -1;
    const libpresentation::INarration& narration = *presentation->GetNarration();
    const std::optional<std::uint32_t> audio = NearestEdge(*narration.GetAudioTracks(), time, backward);
    const std::optional<std::uint32_t> video = NearestEdge(*narration.GetVideoTracks(), time, backward);
    if (!audio && !video)
        return -1;
    if (!audio || !video)
        return static_cast<int>(audio ? *audio : *video);
    // Whichever is closer to the time: the later edge when going back, the earlier when going
    // forward.
    return static_cast<int>(backward ? std::max(*audio, *video) : std::min(*audio, *video));
}

// Stops are the transition's end and the animation steps, plus the slide's end going forward or
// its start going back. For a slide 5000-9000 with a 1000 ms transition and a step at 7000,
// forward from 6000 gives 7000 and backward gives 5000.
int FindNearestSlideMark(std::uint32_t time, bool backward)
{
    const auto presentation = CEditor::Instance().GetPresentation();
    if (!presentation)
        return -1;
    const libpresentation::ISlides& slides = *presentation->GetSlides();
    // On a shared boundary, forward takes the slide that starts there and backward the one that
    // ends there. The other choice would leave no mark strictly beyond the time.
    const int index = FindSlideIndexAtTime(time, !backward);
    // Outside the slides, going back lands on the last slide's end; going forward finds nothing.
    if (index < 0) {
        if (!backward || slides.GetCount() == 0)
            return -1;
        return static_cast<int>(slides.GetSlide(slides.GetCount() - 1).GetEndTime());
    }
    const libpresentation::ISlide& slide = slides.GetSlide(static_cast<unsigned int>(index));
    const libpresentation::ISlideAnimationSteps& steps = slide.GetAnimationSteps();
    const std::uint32_t transition = slide.GetTransitionDuration();
    std::vector<std::uint32_t> marks;
    if (transition > 0)
        marks.push_back(slide.GetStartTime() + transition);
    for (unsigned int i = 0; i < steps.GetCount(); ++i)
        marks.push_back(steps.GetStep(i).GetStartTime());
    if (!backward) {
        marks.push_back(slide.GetEndTime());
        // The first match is the nearest only while the marks ascend, which relies on the steps
        // being in time order.
        for (std::uint32_t mark : marks)
            if (mark > time)
                return static_cast<int>(mark);
        return -1;
    }
    // The steps from the last, then the transition's end, then the start.
    std::reverse(marks.begin(), marks.end());
    marks.push_back(slide.GetStartTime());
    for (std::uint32_t mark : marks)
        if (mark < time)
            return static_cast<int>(mark);
    return -1;
}

} // namespace libtamberly::controller
