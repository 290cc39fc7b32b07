/*
 * Turns slide times into tag text and back, and writes a slide's times and notes through its
 * serializer. Formatting starts from whole milliseconds, while parsing yields float seconds that
 * the caller still has to convert.
 */
#include "SlideTags.h"

#include <libpresentation/ISerializerSlide.h>
#include <libpresentation/ISerializerTags.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/TimeConversions.h>

#include <dvkutils/string_utils.h>

namespace libpresentation {

std::wstring FormatSecondsText(std::uint32_t milliseconds)
{
    // Three decimals hold every whole millisecond, so nothing is rounded away here.
    return dvkutils::double_to_string(MillisecondsToSeconds(milliseconds), 3, true);
}

float ParseSecondsText(const std::wstring& text)
{
    return dvkutils::string_to_float(text);
}

std::wstring FormatTimingTag(const ISlideAnimationSteps& steps)
{
    // The bar goes before each step, not between steps; a slide without steps gives an empty text.
    std::wstring value;
    for (unsigned int i = 0; i < steps.GetCount(); ++i)
        value += L"|" + FormatSecondsText(steps.GetStep(i).GetDuration());
    return value;
}

std::vector<float> ParseTimingTag(const std::wstring& value)
{
    std::vector<std::wstring> parts;
    dvkutils::split(value, L"|", parts);
    // The leading bar yields an empty first part, which must not count as a step: "|1|2.5" gives 1
    // and 2.5.
    std::vector<float> seconds;
    for (const std::wstring& part : parts)
        if (!part.empty())
            seconds.push_back(ParseSecondsText(part));
    return seconds;
}

std::uint32_t WriteSlideAdvance(const ISlide& slide, ISerializerSlide& serializer)
{
    const std::uint32_t transition = slide.GetTransitionDuration();
    serializer.SetTransitionDuration(transition);
    // Never below 0: a slide's duration includes its transition.
    const std::uint32_t advance = slide.GetDuration() - transition;
    serializer.SetAdvanceTime(advance);
    // A duration of 5000 with a transition of 750 leaves 4250, stored as "4.25".
    serializer.GetTags().SetTag(kTagAdvanceTime, FormatSecondsText(advance));
    return advance;
}

void WriteSlideTiming(const ISlide& slide, ISerializerSlide& serializer)
{
    ISerializerTags& tags = serializer.GetTags();
    tags.SetTag(kTagTiming, FormatTimingTag(slide.GetAnimationSteps()));
    tags.SetTag(kTagCustomTimingUsed, L"1");
    serializer.SetNotes(slide.GetNotes());
}

} // namespace libpresentation
