/*
 * Checks when the transition wrapper reads, writes, or does neither. Duration and speed are
 * compared with the known value and written only on a change, whereas the advance time is written
 * on every call. A successful write also updates the kept value, so no read has to follow.
 * Failures differ by member: an unreadable speed or entry effect leaves a fixed value for good,
 * but an unreadable application is asked again.
 */
#include "Fixture.h"

#include <genswf/PptSlide.h>
#include <genswf/PptSlideShowTransition.h>

namespace genswf::test {
namespace {

class TransitionTest : public PptTest {
protected:
    CComPtr<ppt::CSlide> slide = presentation->AddSlide();
    // Refers into `slide`, which must be declared first. The tests set values and failures here
    // and count the calls that arrive.
    ppt::CSlideShowTransition& standin = slide->Transition();

    boost::shared_ptr<CPptSlideShowTransition> Wrap() { return CPptSlide::Create(slide)->GetSlideShowTransition(); }
};

TEST_F(TransitionTest, DurationIsRefusedBeforePowerPoint2010)
{
    // Version 12.0 is PowerPoint 2007; PowerPoint 2010 reports 14.0.
    application->SetVersion(L"12.0");
    boost::shared_ptr<CPptSlideShowTransition> transition = Wrap();
    EXPECT_FALSE(transition->IsDurationAvailable());
    EXPECT_EQ(MessageOf([&] { transition->GetDuration(); }), L"Duration property is not available");
    EXPECT_EQ(MessageOf([&] { transition->SetDuration(2); }), L"Duration property is not available");
    // Both accessors refuse by the version alone, before the property is touched.
    EXPECT_EQ(standin.Calls("get_Duration") + standin.Calls("put_Duration"), 0);
    // The version is asked once and kept.
    EXPECT_EQ(standin.Calls("get_Application"), 1);
}

TEST_F(TransitionTest, DurationFromPowerPoint2010IsWrittenOnlyWhenItChanges)
{
    standin.duration = 1.5f;
    boost::shared_ptr<CPptSlideShowTransition> transition = Wrap();
    EXPECT_TRUE(transition->IsDurationAvailable());
    EXPECT_EQ(transition->GetDuration(), 1.5f);
    transition->SetDuration(1.5f);
    EXPECT_EQ(standin.Calls("put_Duration"), 0);
    transition->SetDuration(2.0f);
    EXPECT_EQ(standin.Calls("put_Duration"), 1);
    EXPECT_EQ(standin.duration, 2.0f);
    EXPECT_EQ(transition->GetDuration(), 2.0f);
    // The one read came from the first GetDuration. It served both comparisons in SetDuration, and
    // the 2.0 returned last is the value kept from the write.
    EXPECT_EQ(standin.Calls("get_Duration"), 1);
}

TEST_F(TransitionTest, DurationAvailabilityIsAskedAgainWhileTheApplicationCannotBeRead)
{
    standin.Fail("get_Application");
    boost::shared_ptr<CPptSlideShowTransition> transition = Wrap();
    // An application that cannot be read counts as "not available" without an exception, and that
    // answer is not kept: the next question makes the second call.
    EXPECT_FALSE(transition->IsDurationAvailable());
    standin.Fail("get_Application", S_OK);
    EXPECT_TRUE(transition->IsDurationAvailable());
    EXPECT_EQ(standin.Calls("get_Application"), 2);
}

TEST_F(TransitionTest, SpeedIsWrittenOnlyWhenItChanges)
{
    standin.speed = PowerPoint::ppTransitionSpeedMedium;
    boost::shared_ptr<CPptSlideShowTransition> transition = Wrap();
    // Medium is 2, so this asks for the speed already set and nothing is written. The comparison
    // itself makes the only get_Speed call of the test.
    transition->SetSpeed(2);
    EXPECT_EQ(standin.Calls("put_Speed"), 0);
    transition->SetSpeed(3);
    EXPECT_EQ(standin.Calls("put_Speed"), 1);
    EXPECT_EQ(transition->GetSpeed(), 3);
    EXPECT_EQ(standin.Calls("get_Speed"), 1);
}

TEST_F(TransitionTest, AdvanceTimeIsWrittenOnEveryCall)
{
    boost::shared_ptr<CPptSlideShowTransition> transition = Wrap();
    transition->SetAdvanceTime(4);
    transition->SetAdvanceTime(4);
    EXPECT_EQ(standin.Calls("put_AdvanceTime"), 2);
    EXPECT_EQ(transition->GetAdvanceTime(), 4.0f);
    // The value written is the value kept, so reading it back needs no call.
    EXPECT_EQ(standin.Calls("get_AdvanceTime"), 0);
    standin.Fail("put_AdvanceTime");
    EXPECT_TRUE(IsFailureIn(MessageOf([&] { transition->SetAdvanceTime(5); }), L"PptSlideShowTransition.cpp"));
    // The refused 5 leaves the earlier 4 in place: the kept value changes only after a successful
    // write.
    EXPECT_EQ(transition->GetAdvanceTime(), 4.0f);
}

TEST_F(TransitionTest, SentinelsOfSpeedAndEntryEffectAreKept)
{
    standin.Fail("get_Speed");
    standin.Fail("get_EntryEffect");
    boost::shared_ptr<CPptSlideShowTransition> transition = Wrap();
    EXPECT_EQ(transition->GetSpeed(), -2);
    EXPECT_EQ(transition->GetEntryEffect(), 0);
    standin.Fail("get_Speed", S_OK);
    // The speed could be read again by now, yet the -2 stays. The entry effect likewise keeps its
    // 0, and each member was called once.
    EXPECT_EQ(transition->GetSpeed(), -2);
    EXPECT_EQ(transition->GetEntryEffect(), 0);
    EXPECT_EQ(standin.Calls("get_Speed"), 1);
    EXPECT_EQ(standin.Calls("get_EntryEffect"), 1);
}

TEST_F(TransitionTest, FlagsAreReadOnce)
{
    standin.advanceOnTime = PowerPoint::msoTrue;
    standin.hidden = PowerPoint::msoTrue;
    boost::shared_ptr<CPptSlideShowTransition> transition = Wrap();
    // An Office tri-state holds true as -1, and the wrapper passes that number on unchanged.
    EXPECT_EQ(transition->GetAdvanceOnTime(), -1);
    EXPECT_EQ(transition->IsHidden(), -1);
    standin.hidden = PowerPoint::msoFalse;
    EXPECT_EQ(transition->IsHidden(), -1);
    EXPECT_EQ(standin.Calls("get_Hidden"), 1);
}

} // namespace
} // namespace genswf::test
