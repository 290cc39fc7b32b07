// The slide tag formats and what saving a slide writes.

#include "SlideTags.h"
#include "CSlides.h"
#include "FakeSerializer.h"

#include <libpresentation/ISlide.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace libpresentation;

// The last case has ten significant digits, more than a float can hold, so the text must not be
// made by way of one. Whole seconds lose the decimal point too: 2000 gives "2".
TEST(SlideTagsTest, SecondsTextHasAtMostThreeDecimalsAndNoTrailingZeros)
{
    struct SCase {
        std::uint32_t milliseconds;
        const wchar_t* text;
    };
    const SCase cases[] = {
        {1500, L"1.5"}, {2000, L"2"}, {1, L"0.001"}, {1234, L"1.234"}, {0, L"0"}, {4294967295u, L"4294967.295"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(FormatSecondsText(c.milliseconds), c.text) << c.milliseconds;
}

// Empty parts are skipped, but a part that is filled and no number still takes its place as 0, so
// "2|x|3s|" gives three values.
TEST(SlideTagsTest, TimingValuesAreReadFromTheNonEmptyParts)
{
    struct SCase {
        const wchar_t* value;
        std::vector<float> seconds;
    };
    const SCase cases[] = {
        {L"|1|2.5|0.001", {1.0f, 2.5f, 0.001f}},
        {L"", {}},
        {L"|", {}},
        {L"||", {}},
        // A part is read as far as it is a number.
        {L"2|x|3s|", {2.0f, 0.0f, 3.0f}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ParseTimingTag(c.value), c.seconds) << std::string(c.value, c.value + std::wcslen(c.value));
}

TEST(SlideTagsTest, SavingASlideWritesItsTimesAndTags)
{
    fake::CPresentation presentation;
    auto& serializer = presentation.AddSlide(750, {1000, 500});
    serializer.customTransitionDuration = false;
    serializer.notes = L"old";
    CSlides slides(presentation);
    ISlide& slide = slides.GetSlide(0);
    slide.SetNotes(L"Say hello");
    // 750 + 1000 + 500. Reading the duration here also makes the slide keep its transition time,
    // so the zero put into the serializer next doesn't reach the model.
    EXPECT_EQ(slide.GetDuration(), 2250u);
    serializer.transitionDuration = 0; // so that the write is seen

    // The advance time is the sum of the steps, 1000 + 500, without the transition, which is
    // written separately.
    EXPECT_EQ(WriteSlideAdvance(slide, serializer), 1500u);
    EXPECT_EQ(serializer.transitionDuration, 750u);
    EXPECT_EQ(serializer.advanceTime, 1500u);
    EXPECT_EQ(serializer.tags.tags, (std::map<std::wstring, std::wstring>{{L"GENSWF_ADVANCE_TIME", L"1.5"}}));
    // Notes are not part of this call; WriteSlideTiming below writes them.
    EXPECT_EQ(serializer.notes, L"old");

    // Adds one part for each step, in seconds and with a leading bar, so 1000 and 500 ms give
    // "|1|0.5". The advance tag from the first call must survive.
    WriteSlideTiming(slide, serializer);
    EXPECT_EQ(serializer.tags.tags,
              (std::map<std::wstring, std::wstring>{
                  {L"GENSWF_ADVANCE_TIME", L"1.5"}, {L"TIMING", L"|1|0.5"}, {L"CORVALE_CUSTOM_TIMING_USED", L"1"}}));
    EXPECT_EQ(serializer.notes, L"Say hello");
}

} // namespace
