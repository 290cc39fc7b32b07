/*
 * Pins down the arithmetic of CTime, which keeps a time as whole seconds plus a fraction from zero
 * to below one. CTime(count, num, den) means count units of num/den seconds, and CTime(count, den)
 * means count/den seconds. A count of INT64_MIN marks an unset time, so the lowest real value is
 * INT64_MIN + 1.
 */
#include <libmedia/Time.h>

#include <libmedia/Exception.h>

#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>

using libmedia::CTime;

namespace {

void ExpectTime(const CTime& time, std::int64_t whole, std::int32_t num, std::int32_t den)
{
    EXPECT_EQ(time.GetWhole(), whole);
    EXPECT_EQ(time.GetNumerator(), num);
    EXPECT_EQ(time.GetDenominator(), den);
}

} // namespace

TEST(CTimeTest, ConstructionKeepsTheFractionInZeroToOne)
{
    // The whole part is rounded down, not towards zero: -1/4 is kept as -1 + 3/4.
    ExpectTime(CTime(-1, 1, 4), -1, 3, 4);
    EXPECT_DOUBLE_EQ(CTime(-1, 1, 4).ToSeconds(), -0.25);
    ExpectTime(CTime(48000, 1, 48000), 1, 0, 48000);
    ExpectTime(CTime(1, 1000, 1), 1000, 0, 1);
    ExpectTime(CTime(7, 2), 3, 1, 2);
    ExpectTime(CTime(-7, 2), -4, 1, 2);
    ExpectTime(CTime(2.75), 2, 3, 4);
    ExpectTime(CTime(-0.5), -1, 1, 2);
}

TEST(CTimeTest, UnsetTimeIsRejectedByEveryUse)
{
    const CTime unset(INT64_MIN, 1, 1000);
    EXPECT_FALSE(unset.IsSet());
    EXPECT_FALSE(CTime().IsSet());
    CTime copy;
    // Copying an unset time is allowed, unlike the conversions, comparisons and sums below.
    copy.Assign(unset);
    EXPECT_FALSE(copy.IsSet());

    const CTime one(1, 1);
    const auto expectUnsetError = [](const std::function<void()>& operation) {
        fixtures::ExpectMediaError(operation, "use unset time");
    };
    expectUnsetError([&] { unset.ToSeconds(); });
    expectUnsetError([&] { unset.ToCount(1, 1000); });
    expectUnsetError([&] { (void)(unset < one); });
    expectUnsetError([&] { (void)(one <= unset); });
    expectUnsetError([&] { (void)(one + unset); });
    expectUnsetError([&] { (void)(unset - one); });
}

TEST(CTimeTest, AdditionCarriesAndSubtractionBorrows)
{
    // 7/10 + 6/10 is 13/10, so one second is carried and 3/10 remain. In the last case 0 - 1/4
    // borrows a second and becomes -1 + 3/4.
    ExpectTime(CTime(7, 10) + CTime(6, 10), 1, 3, 10);
    ExpectTime(CTime(5, 4) - CTime(1, 2), 0, 3, 4);
    ExpectTime(CTime(0, 1) - CTime(1, 4), -1, 3, 4);
}

TEST(CTimeTest, RunningSumOfSampleBlocksDoesNotDrift)
{
    CTime sum(0, 1);
    // The fractions are added exactly, so 44100 steps of 1/44100 land on 1 with nothing left over.
    // A running sum of doubles would gather rounding errors.
    for (int i = 0; i < 44100; ++i)
        sum += CTime(1, 44100);
    ExpectTime(sum, 1, 0, 1);
}

TEST(CTimeTest, ToCountRoundsHalfUp)
{
    // 1.00001 s is 44100.441 units and rounds down; 0.5 s in thirds is 1.5 units and rounds up to
    // 2.
    EXPECT_EQ(CTime(1.00001).ToCount(1, 44100), 44100);
    EXPECT_EQ(CTime(0.5).ToCount(1, 3), 2);
    EXPECT_EQ(CTime(1.4).ToCount(1, 1000000), 1400000);
    EXPECT_EQ(CTime(3, 2).ToCount(1, 1000), 1500);
}

TEST(CTimeTest, TimesOutsideTheRangeStopAtItsEnds)
{
    // A media file's header may hold any count in any time base.
    const CTime late(INT64_MAX, 1000, 1);
    // The true value is 1000 times too large, so it stops at the highest whole second and its
    // fraction is dropped.
    ExpectTime(late, INT64_MAX, 0, 1);
    const CTime early(INT64_MIN + 1, 3, 2);
    EXPECT_TRUE(early.IsSet());
    EXPECT_EQ(early.GetWhole(), INT64_MIN + 1);
    EXPECT_EQ((late + late).GetWhole(), INT64_MAX);
    EXPECT_EQ((early - late).GetWhole(), INT64_MIN + 1);
    // Going below the lower end stops one above INT64_MIN, so that a clamped time never turns into
    // an unset one.
    EXPECT_TRUE((early - CTime(1, 2)).IsSet());
    EXPECT_EQ(late.ToCount(1, 1000), INT64_MAX);
    EXPECT_EQ(early.ToCount(1, 1000), INT64_MIN + 1);
    EXPECT_EQ(CTime(1e300).GetWhole(), INT64_MAX);
    EXPECT_EQ(CTime(-1e300).GetWhole(), INT64_MIN + 1);
}

TEST(CTimeTest, ComparisonLooksAtWholeThenFraction)
{
    const CTime time(7, 10);
    EXPECT_FALSE(time < time);
    EXPECT_TRUE(time <= time);
    EXPECT_TRUE(CTime(1, 3) < CTime(1, 2));
    EXPECT_FALSE(CTime(1, 2) <= CTime(1, 3));
    // -1/4 is stored with whole -1 and fraction 3/4. Its fraction is the larger one, but the whole
    // part decides first.
    EXPECT_TRUE(CTime(-1, 4) < CTime(0, 1));
    EXPECT_TRUE(CTime(9, 10) < CTime(1, 1));
}
