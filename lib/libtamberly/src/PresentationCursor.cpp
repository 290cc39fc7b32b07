/*
 * Holds the presentation position, tells listeners when it changes, and pulls it back when the
 * timeline becomes shorter.
 */
#include <libtamberly/PresentationCursor.h>

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>

namespace libtamberly {

CPresentationCursor::CPresentationCursor()
{
    // Both live until the exit; the cookie is not needed.
    controller::CEditor::Instance().GetTimelineController().AddListener(
        [this](const unsigned int& event) { OnTimelineEvent(event); });
}

void CPresentationCursor::SetPosition(std::uint32_t position)
{
    if (position == position_)
        return;
    // Stored before the dispatch, so a listener that asks for the position gets the new one.
    position_ = position;
    DispatchValue(position_);
}

void CPresentationCursor::OnTimelineEvent(unsigned int event)
{
    // Relies on the order of the event values: from this one on, the length is not checked.
    if (event >= controller::TIMELINE_EVENT_VOLUME_CHANGED)
        return;
    const std::uint32_t duration = controller::GetTimelineDuration();
    if (position_ > duration)
        SetPosition(duration);
}

} // namespace libtamberly
