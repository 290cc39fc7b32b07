#include "Fixture.h"

#include <genswf/PptEffect.h>
#include <genswf/PptEffectInformation.h>
#include <genswf/PptSequence.h>
#include <genswf/PptShape.h>
#include <genswf/PptSlide.h>
#include <genswf/PptTimeLine.h>
#include <genswf/PptTiming.h>
#include <genswf/RandomEffect.h>

#include <crt/random.h>

namespace genswf::test {
namespace {

class EffectTest : public PptTest {
protected:
    CComPtr<ppt::CSlide> slide = presentation->AddSlide();
    CComPtr<ppt::CShape> shape = slide->Shapes().AddShape(L"Box", L"text");
    CComPtr<ppt::CEffect> AddEffect(PowerPoint::MsoAnimEffect type)
    {
        return slide->TimeLine().MainSequence().AddEffect(shape, type);
    }
    boost::shared_ptr<CPptEffect> Effect(int index)
    {
        return CPptSlide::Create(slide)->GetTimeLine()->GetMainSequence()->GetItem(index);
    }
};

// The value that rand gives after `draws` numbers from `seed`.
int NumberAfter(unsigned seed, int draws)
{
    crt::srand(seed);
    for (int i = 0; i < draws; ++i)
        crt::rand();
    return crt::rand();
}

struct SDrawCase {
    unsigned seed;
    int effectType;
    int direction;
    float floatParameter;
};

TEST(PickRandomEffectTest, DrawsParameterRowAndDirectionInThisOrder)
{
    // Seed 1 gives 41, 18467, 6334: parameter 2, row 23 (type 28, no direction).
    // Seed 2 gives 45, 29216, 24198: parameter 1, row 13 (type 13, 19 to 20), direction 19.
    const SDrawCase cases[] = {{1, 28, 0, 2.0f}, {2, 13, 19, 1.0f}};
    for (const SDrawCase& row : cases) {
        SCOPED_TRACE(row.seed);
        crt::srand(row.seed);
        int effectType = -1;
        int direction = -1;
        float floatParameter = -1;
        PickRandomEffect(effectType, direction, floatParameter);
        EXPECT_EQ(effectType, row.effectType);
        EXPECT_EQ(direction, row.direction);
        EXPECT_EQ(floatParameter, row.floatParameter);
    }
}

struct SReplacementCase {
    unsigned seed;
    int draws;
    float duration;
};

TEST_F(EffectTest, RandomEffectGetsAMadeUpTimingWithoutWritingToPowerPoint)
{
    // Seed 1: three draws, the duration from the third (6334 % 5 = 4, 3 s).
    // Seed 2: four draws, the duration from the fourth (17795 % 5 = 0, 0.5 s).
    const SReplacementCase cases[] = {{1, 3, 3.0f}, {2, 4, 0.5f}};
    for (const SReplacementCase& row : cases) {
        SCOPED_TRACE(row.seed);
        CComPtr<ppt::CEffect> random = AddEffect(PowerPoint::msoAnimEffectRandomEffects);
        random->Timing().duration = 7;
        random->Timing().autoReverse = PowerPoint::msoTrue;
        const int next = NumberAfter(row.seed, row.draws);
        boost::shared_ptr<CPptEffect> effect =
            Effect(static_cast<int>(slide->TimeLine().MainSequence().items.size()) - 1);

        crt::srand(row.seed);
        boost::shared_ptr<CPptTiming> timing = effect->GetTiming();
        EXPECT_EQ(crt::rand(), next);
        EXPECT_EQ(timing->GetDuration(), row.duration);
        EXPECT_EQ(timing->GetAutoReverse(), 0);
        EXPECT_EQ(effect->GetTiming(), timing);
        EXPECT_EQ(random->Timing().Calls("get_Duration") + random->Timing().Calls("get_AutoReverse"), 0);
        EXPECT_EQ(random->effectType, PowerPoint::msoAnimEffectRandomEffects);
        EXPECT_EQ(random->Timing().duration, 7.0f);
        EXPECT_EQ(random->Calls("get_EffectType"), 1);
    }
}

TEST_F(EffectTest, RandomEffectResolvedThroughItsParametersToo)
{
    CComPtr<ppt::CEffect> random = AddEffect(PowerPoint::msoAnimEffectRandomEffects);
    boost::shared_ptr<CPptEffect> effect = Effect(0);
    const int next = NumberAfter(1, 3);
    crt::srand(1);
    effect->GetEffectParameters();
    EXPECT_EQ(effect->GetTiming()->GetDuration(), 3.0f);
    EXPECT_EQ(crt::rand(), next);
}

TEST_F(EffectTest, FailedReplacementIsRedoneFromTheStart)
{
    CComPtr<ppt::CEffect> random = AddEffect(PowerPoint::msoAnimEffectRandomEffects);
    random->Timing().duration = 7;
    boost::shared_ptr<CPptEffect> effect = Effect(0);
    random->Fail("get_EffectParameters");
    crt::srand(1);
    EXPECT_TRUE(IsFailureIn(MessageOf([&] { effect->GetTiming(); }), L"PptEffect.cpp"));

    random->Fail("get_EffectParameters", S_OK);
    const int next = NumberAfter(1, 3);
    crt::srand(1);
    boost::shared_ptr<CPptTiming> timing = effect->GetTiming();
    EXPECT_EQ(timing->GetDuration(), 3.0f);
    EXPECT_EQ(crt::rand(), next);
    EXPECT_EQ(random->Calls("get_EffectType"), 2);
    EXPECT_EQ(random->Calls("get_Timing"), 2);
}

TEST_F(EffectTest, OtherEffectsKeepPowerPointsTimingAndDrawNothing)
{
    CComPtr<ppt::CEffect> fly = AddEffect(PowerPoint::msoAnimEffectFly);
    fly->Timing().duration = 2;
    CComPtr<ppt::CEffect> unreadable = AddEffect(PowerPoint::msoAnimEffectRandomEffects);
    unreadable->Fail("get_EffectType");
    unreadable->Timing().duration = 4;
    crt::srand(1);
    EXPECT_EQ(Effect(0)->GetTiming()->GetDuration(), 2.0f);
    EXPECT_EQ(Effect(1)->GetTiming()->GetDuration(), 4.0f);
    EXPECT_EQ(crt::rand(), 41);
}

TEST_F(EffectTest, ParagraphIsZeroBasedAndMinusOneWhenUnreadable)
{
    CComPtr<ppt::CEffect> third = AddEffect(PowerPoint::msoAnimEffectAppear);
    third->paragraph = 3;
    CComPtr<ppt::CEffect> unreadable = AddEffect(PowerPoint::msoAnimEffectAppear);
    unreadable->Fail("get_Paragraph");
    boost::shared_ptr<CPptSequence> sequence = CPptSlide::Create(slide)->GetTimeLine()->GetMainSequence();
    EXPECT_EQ(sequence->GetItem(0)->GetParagraph(), 2);
    EXPECT_EQ(sequence->GetItem(1)->GetParagraph(), -1);
    unreadable->Fail("get_Paragraph", S_OK);
    EXPECT_EQ(sequence->GetItem(1)->GetParagraph(), -1);
    EXPECT_EQ(unreadable->Calls("get_Paragraph"), 1);
}

TEST_F(EffectTest, SequenceItemsAndEffectChildrenAreMadeOnce)
{
    CComPtr<ppt::CEffect> appear = AddEffect(PowerPoint::msoAnimEffectAppear);
    appear->displayName = L"Appear: Box";
    appear->Information().textUnitEffect = PowerPoint::msoAnimTextUnitEffectByWord;
    CComPtr<ppt::CEffect> shapeless = slide->TimeLine().MainSequence().AddEffect(nullptr);
    boost::shared_ptr<CPptSequence> sequence = CPptSlide::Create(slide)->GetTimeLine()->GetMainSequence();
    EXPECT_EQ(sequence->GetCount(), 2);
    boost::shared_ptr<CPptEffect> effect = sequence->GetItem(0);
    EXPECT_EQ(sequence->GetItem(0), effect);
    EXPECT_EQ(effect->GetTiming(), sequence->GetItem(0)->GetTiming());
    EXPECT_FALSE(sequence->GetItem(2));
    EXPECT_FALSE(sequence->GetItem(-1));
    EXPECT_EQ(slide->TimeLine().MainSequence().Calls("Item"), 1);
    EXPECT_EQ(effect->GetShape()->GetName(), L"Box");
    EXPECT_EQ(effect->GetDisplayName(), L"Appear: Box");
    EXPECT_EQ(effect->GetEffectInformation()->GetTextUnitEffect(), 2);

    boost::shared_ptr<CPptEffect> none = sequence->GetItem(1);
    EXPECT_FALSE(none->GetShape());
    EXPECT_FALSE(none->GetShape());
    EXPECT_EQ(shapeless->Calls("get_Shape"), 1);
}

TEST_F(EffectTest, TimeLineWhoseInteractiveSequencesCannotBeReadIsNotMade)
{
    slide->TimeLine().InteractiveSequences().Add()->AddEffect(shape);
    slide->TimeLine().InteractiveSequences().Fail("Item");
    boost::shared_ptr<CPptSlide> wrapper = CPptSlide::Create(slide);
    EXPECT_TRUE(IsFailureIn(MessageOf([&] { wrapper->GetTimeLine(); }), L"PptTimeLine.cpp"));
    slide->TimeLine().InteractiveSequences().Fail("Item", S_OK);
    EXPECT_TRUE(wrapper->GetTimeLine());
}

} // namespace
} // namespace genswf::test
