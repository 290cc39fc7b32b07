// Slides read from presentations built in the in-process PowerPoint: the
// animation steps estimated from their time lines, the recorded timings in
// their tags, their transitions and the values written back.

#include "CSlides.h"
#include "SlideTags.h"
#include "StandinFixture.h"

#include <libpresentation/Exception.h>
#include <libpresentation/ISerializerTags.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlidesModified.h>

#include <genswf/PPTException.h>

#include <win32_testing/scratch_folder.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace libpresentation;
using libpresentation::test::Durations;
using PowerPoint::msoAnimTriggerAfterPrevious;
using PowerPoint::msoAnimTriggerOnPageClick;
using PowerPoint::msoAnimTriggerWithPrevious;

// Builds the slides for the tests below, whose expected step lists are in milliseconds. For an
// animated slide the list opens with the step before the first click, which lasts 1 ms when
// nothing runs in it; the later entries are the steps that clicks start.
class CSerializerSlideTest : public libpresentation::test::CStandinTest {
protected:
    /// A slide with one shape that `effects` animates.
    ppt::CSlide& AddAnimatedSlide(const std::function<void(ppt::CTimeLine&, ppt::CShape*)>& effects,
                                  const std::wstring& text = L"")
    {
        ppt::CSlide& slide = AddSlide();
        // The callback runs here, before the slide is returned, so lambdas that capture the
        // caller's locals by reference stay valid.
        effects(slide.TimeLine(), slide.Shapes().AddShape(L"Box", text));
        return slide;
    }

    ppt::CSlide& AddClickSlide(int clicks, float seconds)
    {
        return AddAnimatedSlide([&](ppt::CTimeLine& timeLine, ppt::CShape* shape) {
            for (int i = 0; i < clicks; ++i)
                AddEffect(timeLine, shape, msoAnimTriggerOnPageClick, seconds);
        });
    }
};

TEST_F(CSerializerSlideTest, StepsLastAsLongAsTheEffectsOfTheirClick)
{
    AddClickSlide(3, 0.5f);
    AddAnimatedSlide([](ppt::CTimeLine& timeLine, ppt::CShape* shape) {
        AddEffect(timeLine, shape, msoAnimTriggerOnPageClick, 1);
        // An effect that follows the previous one stays in its step, and its delay and length are
        // added: 1 + 0.5 + 2 s gives 3500.
        AddEffect(timeLine, shape, msoAnimTriggerAfterPrevious, 2).Timing().triggerDelayTime = 0.5f;
    });
    // Effects that run together do not add up; the step lasts as long as the longer one. Beside a
    // click effect of 2 s, 3 s gives 3000 and 1 s gives 2000.
    for (float with : {3.0f, 1.0f}) {
        AddAnimatedSlide([with](ppt::CTimeLine& timeLine, ppt::CShape* shape) {
            AddEffect(timeLine, shape, msoAnimTriggerOnPageClick, 2);
            AddEffect(timeLine, shape, msoAnimTriggerWithPrevious, with);
        });
    }
    AddAnimatedSlide([](ppt::CTimeLine& timeLine, ppt::CShape* shape) {
        ppt::CTiming& timing = AddEffect(timeLine, shape, msoAnimTriggerOnPageClick, 1).Timing();
        // Two runs, each played forward and back: 1 s x 2 x 2 gives 4000.
        timing.repeatCount = 2;
        timing.autoReverse = PowerPoint::msoTrue;
    });
    // Text animated word by word or letter by letter: twice the time and a
    // tenth of it per unit.
    AddAnimatedSlide(
        [](ppt::CTimeLine& timeLine, ppt::CShape* shape) {
            // Five words: 2 s for the doubled time and 5 x 0.1 s for the units give 2500.
            AddEffect(timeLine, shape, msoAnimTriggerOnPageClick, 1).Information().textUnitEffect =
                PowerPoint::msoAnimTextUnitEffectByWord;
        },
        L"one two three four five");
    AddAnimatedSlide(
        [](ppt::CTimeLine& timeLine, ppt::CShape* shape) {
            // Three letters: 2 s and 3 x 0.1 s give 2300.
            AddEffect(timeLine, shape, msoAnimTriggerOnPageClick, 1).Information().textUnitEffect =
                PowerPoint::msoAnimTextUnitEffectByCharacter;
        },
        L"abc");
    // Effects before the first click make the first step.
    AddAnimatedSlide([](ppt::CTimeLine& timeLine, ppt::CShape* shape) {
        // With an effect before any click, the opening step takes its 1.5 s in place of the 1 ms
        // minimum.
        AddEffect(timeLine, shape, msoAnimTriggerAfterPrevious, 1.5f);
        AddEffect(timeLine, shape, msoAnimTriggerOnPageClick, 1);
    });

    const Durations expected[] = {
        {1, 500, 500, 500}, {1, 3500}, {1, 3000}, {1, 2000}, {1, 4000}, {1, 2500}, {1, 2300}, {1500, 1000},
    };
    const auto serializer = Serialize();
    // The count is asserted first because the loop uses the slide index on the expected array as
    // well.
    ASSERT_EQ(serializer->GetSlideCount(), std::size(expected));
    for (unsigned int i = 0; i < serializer->GetSlideCount(); ++i) {
        EXPECT_EQ(StepDurations(serializer->GetSlide(i)), expected[i]) << "slide " << i;
        EXPECT_FALSE(serializer->GetSlide(i).IsDurationDefaulted());
    }
}

TEST_F(CSerializerSlideTest, StepsAreNamedAfterTheirFirstEffect)
{
    AddAnimatedSlide([](ppt::CTimeLine& timeLine, ppt::CShape* shape) {
        AddEffect(timeLine, shape, msoAnimTriggerOnPageClick, 1).displayName = L"Fly In: Box";
        // Starting with the previous effect, this one joins the first click's step, and its name
        // is not used.
        AddEffect(timeLine, shape, msoAnimTriggerWithPrevious, 1).displayName = L"Spin: Box";
        AddEffect(timeLine, shape, msoAnimTriggerOnPageClick, 1);
    });
    const auto serializer = Serialize();
    const ISerializerSlide& slide = serializer->GetSlide(0);
    ASSERT_EQ(slide.GetAnimationStepCount(), 3u);
    // Step 0 is the empty step before the first click, so it has no effect to take a name from.
    EXPECT_EQ(slide.GetAnimationStep(0)->GetName(), L"");
    EXPECT_EQ(slide.GetAnimationStep(1)->GetName(), L"Fly In: Box");
    // Without a display name the shape's name is taken.
    EXPECT_EQ(slide.GetAnimationStep(2)->GetName(), L"Box");
    EXPECT_THROW(slide.GetAnimationStep(3), boost::bad_index);
}

TEST_F(CSerializerSlideTest, ASlideWithoutStepsGetsOne)
{
    // No transition, no effects and no stored time: this is the one slide here that falls back to
    // the default of 5000 ms and reports its duration as defaulted.
    AddSlide();
    // A transition effect is enough to keep a slide from the default, so its single step gets 1
    // ms.
    AddSlide().Transition().entryEffect = PowerPoint::ppEffectFade;
    ppt::CSlideShowTransition& automatic = AddSlide().Transition();
    automatic.advanceOnTime = PowerPoint::msoTrue;
    // The advance time, in seconds, becomes the whole length of the single step: 4 gives 4000.
    automatic.advanceTime = 4;
    // A slide that does not advance by itself keeps its time in a tag.
    AddSlide().Tags().Set(L"GENSWF_ADVANCE_TIME", L"2.5");
    // Effects that add no time still make a step.
    AddClickSlide(1, 0);

    const auto serializer = Serialize();
    const Durations expected[] = {{5000}, {1}, {4000}, {2500}, {1}};
    for (unsigned int i = 0; i < serializer->GetSlideCount(); ++i) {
        EXPECT_EQ(StepDurations(serializer->GetSlide(i)), expected[i]) << "slide " << i;
        EXPECT_EQ(serializer->GetSlide(i).IsDurationDefaulted(), i == 0) << "slide " << i;
        EXPECT_EQ(serializer->GetSlide(i).GetAnimationStep(0)->GetName(), L"");
    }
    // The model marks such a slide so that saving gives it a real timing.
    CSlides slides(*serializer);
    EXPECT_TRUE(slides.GetSlidesModified().IsOnlyModified(1));
}

TEST_F(CSerializerSlideTest, NoSlideWithAStepIsMarked)
{
    // One slide has an animation effect, the other only a transition. Neither takes the default
    // duration, so the model has nothing to mark.
    AddClickSlide(1, 1);
    AddSlide().Transition().entryEffect = PowerPoint::ppEffectFade;
    const auto serializer = Serialize();
    CSlides slides(*serializer);
    EXPECT_FALSE(slides.GetSlidesModified().IsModified(0));
}

TEST_F(CSerializerSlideTest, AnAutomaticAdvanceStretchesTheLastStep)
{
    // Two clicks of 1 s are estimated as 1, 1000 and 1000. The slide advances after 10 s, so the
    // last step gets what the earlier ones leave: 10000 - 1 - 1000 = 8999.
    ppt::CSlideShowTransition& transition = AddClickSlide(2, 1).Transition();
    transition.advanceOnTime = PowerPoint::msoTrue;
    transition.advanceTime = 10;
    EXPECT_EQ(FirstSlideSteps(), (Durations{1, 1000, 8999}));
}

TEST_F(CSerializerSlideTest, RecordedTimingsReplaceTheEstimate)
{
    struct SCase {
        const wchar_t* timing;
        float advance;
        Durations steps;
    };
    // Two clicks make three steps. With only two times recorded, the last one serves again for the
    // third step, unless an automatic advance sets the rest: 10000 - 1000 - 2500 = 6500. Times
    // beyond the third step are dropped, as the 6 is. A tag without any number leaves the estimate
    // of 1, 500 and 500.
    const SCase cases[] = {
        {L"|1|2.5", 0, {1000, 2500, 2500}},
        {L"|1|2.5", 10, {1000, 2500, 6500}},
        {L"|3|4|5|6", 0, {3000, 4000, 5000}},
        {L"", 0, {1, 500, 500}},
        {L"|", 0, {1, 500, 500}},
    };
    for (const SCase& c : cases) {
        // Each case gets its own slide in the same presentation, in order, so the slide index
        // finds the case again below.
        ppt::CSlide& slide = AddClickSlide(2, 0.5f);
        slide.Tags().Set(L"TIMING", c.timing);
        // An advance of 0 stands for a slide that does not advance by itself.
        if (c.advance > 0) {
            slide.Transition().advanceOnTime = PowerPoint::msoTrue;
            slide.Transition().advanceTime = c.advance;
        }
    }
    const auto serializer = Serialize();
    for (unsigned int i = 0; i < serializer->GetSlideCount(); ++i)
        EXPECT_EQ(StepDurations(serializer->GetSlide(i)), cases[i].steps) << "slide " << i;
}

TEST_F(CSerializerSlideTest, EffectsOfTheMasterAndTheLayoutComeFirst)
{
    ppt::CMaster& master = presentation->SlideMaster();
    // This click of 1 s belongs to the master, so it appears in the lists of all the slides below
    // except the one that hides the master's shapes.
    AddEffect(master.TimeLine(), master.Shapes().AddShape(L"Logo"), msoAnimTriggerOnPageClick, 1);

    AddSlide();
    // Master shapes that the slide does not show do not count, but their
    // clicks still do.
    AddSlide().displayMasterShapes = PowerPoint::msoFalse;
    ppt::CSlide& withLayout = AddSlide();
    ppt::CCustomLayout& layout = withLayout.Layout();
    // This effect waits for the previous one, and the master's click comes before it, so both
    // share a step of 1 + 2 s = 3000. The slide's own click then starts the next step.
    AddEffect(layout.TimeLine(), layout.Shapes().AddShape(L"Band"), msoAnimTriggerAfterPrevious, 2);
    AddEffect(withLayout.TimeLine(), withLayout.Shapes().AddShape(L"Box"), msoAnimTriggerOnPageClick, 1);
    // Hidden shapes and effects without a shape add nothing.
    ppt::CSlide& hidden = AddSlide();
    ppt::CShape* invisible = hidden.Shapes().AddShape(L"Hidden");
    invisible->visible = PowerPoint::msoFalse;
    // If either of these 5 s effects counted, the step begun by the master's click would last
    // longer than 1000.
    AddEffect(hidden.TimeLine(), invisible, msoAnimTriggerAfterPrevious, 5);
    AddEffect(hidden.TimeLine(), nullptr, msoAnimTriggerAfterPrevious, 5);

    const Durations expected[] = {{1, 1000}, {1}, {1, 3000, 1000}, {1, 1000}};
    const auto serializer = Serialize();
    for (unsigned int i = 0; i < serializer->GetSlideCount(); ++i)
        EXPECT_EQ(StepDurations(serializer->GetSlide(i)), expected[i]) << "slide " << i;
}

TEST_F(CSerializerSlideTest, PlaceholderEffectsCountForTheSlidesOwnText)
{
    // The master animates its title and body placeholders; what the slide
    // shows in their place is its own placeholder of the same kind.
    ppt::CMaster& master = presentation->SlideMaster();
    // The title effect lasts 1 s and the body effect 2 s, so the expected lists tell which one
    // counted. A click that adds no time gets no entry of its own: where neither effect counts,
    // only the 1 ms step is left.
    ppt::CShape* title = master.Shapes().AddPlaceholder(PowerPoint::ppPlaceholderTitle, L"Click to add a title");
    AddEffect(master.TimeLine(), title, msoAnimTriggerOnPageClick, 1);
    ppt::CShape* body = master.Shapes().AddPlaceholder(PowerPoint::ppPlaceholderBody, L"Text");
    // Paragraphs are counted from 1, and \r ends a paragraph in the slide texts below.
    AddEffect(master.TimeLine(), body, msoAnimTriggerOnPageClick, 2).paragraph = 2;

    // The centre title counts as the same kind as the master's title, so its text brings in the 1
    // s effect.
    AddSlide().Shapes().AddPlaceholder(PowerPoint::ppPlaceholderCenterTitle, L"Intro");
    // An empty title, no title at all and a hidden title each leave the title effect out, although
    // the master's click is still there.
    AddSlide().Shapes().AddPlaceholder(PowerPoint::ppPlaceholderTitle, L"");
    AddSlide();
    ppt::CSlide& hidden = AddSlide();
    hidden.Shapes().AddPlaceholder(PowerPoint::ppPlaceholderTitle, L"Intro")->visible = PowerPoint::msoFalse;
    // The body effect animates the second paragraph; an empty one (only its
    // line end) counts as no text.
    AddSlide().Shapes().AddPlaceholder(PowerPoint::ppPlaceholderObject, L"First\rSecond");
    AddSlide().Shapes().AddPlaceholder(PowerPoint::ppPlaceholderBody, L"First\r\r");
    // A paragraph past the end of the slide's text names nothing.
    AddSlide().Shapes().AddPlaceholder(PowerPoint::ppPlaceholderBody, L"Only one");
    // A placeholder without a text frame counts the effect as it is.
    AddSlide().Shapes().AddPlaceholder(PowerPoint::ppPlaceholderBody)->textFrame.Release();

    const Durations expected[] = {{1, 1000}, {1}, {1}, {1}, {1, 2000}, {1}, {1}, {1, 2000}};
    const auto serializer = Serialize();
    for (unsigned int i = 0; i < serializer->GetSlideCount(); ++i)
        EXPECT_EQ(StepDurations(serializer->GetSlide(i)), expected[i]) << "slide " << i;
}

TEST_F(CSerializerSlideTest, PowerPoint2000CannotBeRead)
{
    AddSlide();
    // The version is checked while the serializer is made, so the failure comes from Serialize and
    // not from a later call.
    application->SetVersion(L"9.0");
    try {
        Serialize();
        FAIL() << "the serializer was made";
    } catch (const CException& e) {
        EXPECT_EQ(e.message(), L"PowerPoint 2000 or less not supported");
    }
}

TEST_F(CSerializerSlideTest, BeforePowerPoint2007NoLayoutIsRead)
{
    ppt::CSlide& slide = AddClickSlide(1, 1);
    // When the layout is read, this click adds a step of 3 s ahead of the slide's own 1 s. It is
    // absent with 10.0 and present with 12.0.
    AddEffect(slide.Layout().TimeLine(), slide.Layout().Shapes().AddShape(L"Band"), msoAnimTriggerOnPageClick, 3);
    application->SetVersion(L"10.0");
    EXPECT_EQ(FirstSlideSteps(), (Durations{1, 1000}));
    // FirstSlideSteps reads the presentation afresh, so the same slide gives another result once
    // the version has changed.
    application->SetVersion(L"12.0");
    EXPECT_EQ(FirstSlideSteps(), (Durations{1, 3000, 1000}));
}

TEST_F(CSerializerSlideTest, TransitionDurationsComeFromTheDurationOrTheSpeed)
{
    struct SCase {
        const wchar_t* version;
        PowerPoint::PpEntryEffect effect;
        PowerPoint::PpTransitionSpeed speed;
        float seconds;
        std::uint32_t duration;
        bool custom;
    };
    // Without an entry effect the duration is 0 and not custom, whatever the speed and the seconds
    // say. With 14.0 the seconds count, rounded to whole milliseconds: 1.2345 s gives 1235, where
    // cutting off would give 1234. With 12.0 the 2 s are ignored and the speed decides: medium is
    // 750 ms, slow 1000 ms.
    const SCase cases[] = {
        {L"14.0", PowerPoint::ppEffectNone, PowerPoint::ppTransitionSpeedSlow, 2, 0, false},
        {L"14.0", PowerPoint::ppEffectFade, PowerPoint::ppTransitionSpeedSlow, 1.2345f, 1235, true},
        {L"12.0", PowerPoint::ppEffectFade, PowerPoint::ppTransitionSpeedMedium, 2, 750, false},
        {L"12.0", PowerPoint::ppEffectFade, PowerPoint::ppTransitionSpeedSlow, 2, 1000, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration);
        ppt::CSlideShowTransition& transition = AddSlide().Transition();
        transition.entryEffect = c.effect;
        transition.speed = c.speed;
        transition.duration = c.seconds;
        // The version has to be set before Serialize, so that the slide is read under it.
        application->SetVersion(c.version);
        const auto serializer = Serialize();
        // Slides pile up from case to case, so the slide of the current case is the last one.
        const ISerializerSlide& slide = serializer->GetSlide(serializer->GetSlideCount() - 1);
        EXPECT_EQ(slide.GetTransitionDuration(), c.duration);
        EXPECT_EQ(slide.IsCustomTransitionDurationAvailable(), c.custom);
    }
}

TEST_F(CSerializerSlideTest, AMixedSpeedHasNoDuration)
{
    ppt::CSlideShowTransition& transition = AddClickSlide(1, 1).Transition();
    transition.entryEffect = PowerPoint::ppEffectFade;
    transition.Fail("get_Speed");
    application->SetVersion(L"12.0");
    // Making the serializer succeeds although the speed cannot be read. The failure shows only
    // when the duration is asked for, so callers must expect GetTransitionDuration to throw.
    const auto serializer = Serialize();
    try {
        serializer->GetSlide(0).GetTransitionDuration();
        FAIL() << "a duration was given";
    } catch (const CException& e) {
        EXPECT_EQ(e.message(), L"can't convert speed to duration");
    }
}

TEST_F(CSerializerSlideTest, SettingATransitionDurationWritesTheSpeedOrTheDuration)
{
    ppt::CSlideShowTransition& older = AddClickSlide(1, 1).Transition();
    older.entryEffect = PowerPoint::ppEffectFade;
    older.speed = PowerPoint::ppTransitionSpeedFast;
    application->SetVersion(L"12.0");
    auto serializer = Serialize();
    ISerializerSlide& slide = serializer->GetSlide(0);
    try {
        // With 12.0 a duration can only be stored as a speed, and 600 ms is refused rather than
        // moved to the nearest one.
        slide.SetTransitionDuration(600);
        FAIL() << "600 ms was set";
    } catch (const CException& e) {
        EXPECT_EQ(e.message(), L"try set custom transition duration when custom duration not available");
    }
    // 750 ms is exactly the medium speed, so it is accepted and the speed changes from fast to
    // medium.
    slide.SetTransitionDuration(750);
    EXPECT_EQ(older.speed, PowerPoint::ppTransitionSpeedMedium);
    EXPECT_EQ(slide.GetTransitionDuration(), 750u);

    application->SetVersion(L"14.0");
    // The slide reference belongs to the serializer replaced here, so the slide is fetched again
    // from the new one below.
    serializer = Serialize();
    // With 14.0 the value goes into the duration, in seconds, so a time that matches none of the
    // speeds above is accepted.
    serializer->GetSlide(0).SetTransitionDuration(1500);
    EXPECT_FLOAT_EQ(older.duration, 1.5f);
    EXPECT_EQ(serializer->GetSlide(0).GetTransitionDuration(), 1500u);
}

TEST_F(CSerializerSlideTest, AFailedTransitionWriteIsTriedAgain)
{
    ppt::CSlideShowTransition& transition = AddClickSlide(1, 1).Transition();
    transition.entryEffect = PowerPoint::ppEffectFade;
    transition.duration = 1;
    const auto serializer = Serialize();
    ISerializerSlide& slide = serializer->GetSlide(0);
    transition.Fail("put_Duration");
    // The error of the failed write reaches the caller, and the serializer must go on answering
    // the old 1000 ms, since that is what the presentation still has.
    EXPECT_THROW(slide.SetTransitionDuration(2000), genswf::CPPTException);
    EXPECT_EQ(slide.GetTransitionDuration(), 1000u);

    // S_OK takes the failure away. The retry passes the same 2000 ms; if the failed call had left
    // that as the current value, a check for an unchanged value could skip the write.
    transition.Fail("put_Duration", S_OK);
    slide.SetTransitionDuration(2000);
    EXPECT_FLOAT_EQ(transition.duration, 2);
    EXPECT_EQ(slide.GetTransitionDuration(), 2000u);
}

TEST_F(CSerializerSlideTest, ASlideWithoutTransitionEffectWritesNone)
{
    ppt::CSlideShowTransition& transition = AddClickSlide(1, 1).Transition();
    const auto serializer = Serialize();
    // Without an entry effect the call neither throws nor touches the transition. The sum of the
    // two counters is 0 only if neither setter ran.
    serializer->GetSlide(0).SetTransitionDuration(500);
    EXPECT_EQ(transition.Calls("put_Speed") + transition.Calls("put_Duration"), 0);
}

TEST_F(CSerializerSlideTest, TitlesComeFromTheTagOrTheTitlePlaceholder)
{
    ppt::CSlide& tagged = AddSlide();
    tagged.Shapes().AddPlaceholder(PowerPoint::ppPlaceholderTitle, L"Placeholder");
    // The tag wins over the placeholder when a slide has both.
    tagged.Tags().Set(L"GENSWF_SLIDE_TITLE", L"Tagged");
    AddSlide().Shapes().AddPlaceholder(PowerPoint::ppPlaceholderTitle, L"Placeholder");
    AddSlide().Shapes().AddShape(L"Box", L"Not a title");
    ppt::CSlide& failing = AddSlide();
    failing.Shapes().AddPlaceholder(PowerPoint::ppPlaceholderTitle, L"Placeholder");
    const auto serializer = Serialize();
    // Armed only after the serializer was made, this failure still takes effect: titles are read
    // when they are asked for, not together with the slides. GetTitle then answers an empty title
    // instead of throwing.
    failing.Shapes().Fail("get_HasTitle");

    const wchar_t* expected[] = {L"Tagged", L"Placeholder", L"", L""};
    for (unsigned int i = 0; i < serializer->GetSlideCount(); ++i)
        EXPECT_EQ(serializer->GetSlide(i).GetTitle(), expected[i]) << "slide " << i;
    // A title that could not be read stays empty.
    failing.Shapes().Fail("get_HasTitle", S_OK);
    // The cause is gone, yet the answer stays empty: the first result is kept and the title is not
    // read a second time.
    EXPECT_EQ(serializer->GetSlide(3).GetTitle(), L"");
}

TEST_F(CSerializerSlideTest, ReadsAndWritesTheSlidesOtherValues)
{
    ppt::CSlide& first = AddSlide();
    ppt::CSlide& second = AddSlide();
    second.Transition().hidden = PowerPoint::msoTrue;
    const auto serializer = Serialize();
    ISerializerSlide& slide = serializer->GetSlide(0);
    EXPECT_EQ(slide.GetSlideId(), std::to_wstring(first.SlideID()));
    EXPECT_EQ(serializer->GetSlide(1).GetSlideId(), std::to_wstring(second.SlideID()));
    EXPECT_FALSE(slide.IsHidden());
    EXPECT_TRUE(serializer->GetSlide(1).IsHidden());

    slide.SetNotes(L"Say hello");
    EXPECT_EQ(slide.GetNotes(), L"Say hello");
    // The serializer takes times in milliseconds and the transition holds seconds, so 1500 becomes
    // 1.5.
    slide.SetAdvanceTime(1500);
    EXPECT_FLOAT_EQ(first.Transition().advanceTime, 1.5f);

    std::wstring value;
    slide.GetTags().SetTag(L"CORVALE_SLIDE_ID", L"{1}");
    slide.GetTags().GetTag(L"CORVALE_SLIDE_ID", value);
    EXPECT_EQ(value, L"{1}");
    EXPECT_EQ(first.Tags().Get(L"CORVALE_SLIDE_ID"), L"{1}");
    slide.GetTags().DeleteTag(L"CORVALE_SLIDE_ID");
    EXPECT_FALSE(first.Tags().Has(L"CORVALE_SLIDE_ID"));

    // A path without an extension is exported as PNG, also in a folder whose
    // name has a dot; a missing folder is refused.
    win32_testing::ScratchFolder folder;
    // LinuxPath and Path name the same scratch folder, once for the file system calls here and
    // once as the Windows path given to ExportImage.
    std::filesystem::create_directory(folder.LinuxPath() + "/my.talks");
    EXPECT_TRUE(slide.ExportImage(folder.Path(L"my.talks\\slide"), 320, 240));
    EXPECT_TRUE(std::filesystem::exists(folder.LinuxPath() + "/my.talks/slide"));
    EXPECT_FALSE(slide.ExportImage(folder.Path(L"missing\\slide"), 320, 240));
    // Two calls show that the export into the missing folder reached PowerPoint as well; its
    // failure comes back as false, not as an exception.
    EXPECT_EQ(first.Calls("Export"), 2);
}

TEST_F(CSerializerSlideTest, SavingWritesTheModelsTimingsIntoTheSlide)
{
    // Read as it stands, this slide has steps of 1 and 2000 ms and a slow transition of 1000 ms,
    // so the timings checked after saving all differ from those it began with.
    ppt::CSlide& slide = AddClickSlide(1, 2);
    slide.Transition().entryEffect = PowerPoint::ppEffectFade;
    slide.Transition().speed = PowerPoint::ppTransitionSpeedSlow;
    application->SetVersion(L"12.0");
    const auto serializer = Serialize();
    CSlides slides(*serializer);
    ISlide& model = slides.GetSlide(0);
    model.GetAnimationSteps().GetStep(1).SetDuration(500);
    model.GetAnimationSteps().GetStep(0).SetDuration(1000);
    model.SetTransitionDuration(750);
    model.SetNotes(L"Notes");

    // The advance is the sum of the model's steps, 1000 + 500 = 1500 ms; the 750 ms of the
    // transition are not part of it.
    EXPECT_EQ(WriteSlideAdvance(model, serializer->GetSlide(0)), 1500u);
    WriteSlideTiming(model, serializer->GetSlide(0));
    EXPECT_EQ(slide.Transition().speed, PowerPoint::ppTransitionSpeedMedium);
    EXPECT_FLOAT_EQ(slide.Transition().advanceTime, 1.5f);
    // The steps go into the tag in seconds, each after a bar, in the form that Serialize reads
    // back as recorded timings.
    EXPECT_EQ(slide.Tags().Get(L"TIMING"), L"|1|0.5");
    EXPECT_EQ(slide.Tags().Get(L"GENSWF_ADVANCE_TIME"), L"1.5");
    EXPECT_EQ(slide.Tags().Get(L"CORVALE_CUSTOM_TIMING_USED"), L"1");

    // Read again, the slide has the saved timing.
    EXPECT_EQ(FirstSlideSteps(), (Durations{1000, 500}));
    // A new serializer reads from the presentation and not from the model, so the notes and the
    // transition found here were really stored.
    const auto reread = Serialize();
    EXPECT_EQ(reread->GetSlide(0).GetNotes(), L"Notes");
    EXPECT_EQ(reread->GetSlide(0).GetTransitionDuration(), 750u);
}

} // namespace
