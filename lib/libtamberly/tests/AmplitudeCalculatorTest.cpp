/*
 * Checks the waveform peaks calculator on small hand-made inputs. Level 0 holds the peaks as
 * added, and each further level takes the larger of two neighbours, which halves the count.
 * GetPeaks works out how many values the whole length needs at a zoom, then copies a level of that
 * size or blends the two around it. The last tests cover partial input, zero length and how tasks
 * are matched by path.
 */
#include <libtamberly/AmplitudeCalculatorImpl.h>
#include <libtamberly/DummyAmplitudeCalculator.h>

#include <libpresentation/CAudioTrack.h>

#include <gtest/gtest.h>

#include <memory>

#include <numeric>

namespace {

using libtamberly::math::CAmplitudeCalculatorImpl;
using Bytes = std::vector<unsigned char>;

std::unique_ptr<CAmplitudeCalculatorImpl> MakeTen()
{
    auto calculator = std::make_unique<CAmplitudeCalculatorImpl>(L"Z:\\a.wav", 10, 44100, 2);
    Bytes peaks = {1, 9, 3, 4, 0, 0, 7, 2, 5, 6};
    // The final flag makes AddPeaks take the 10 values although 10 is not a power of two, and the
    // vector is left empty.
    EXPECT_EQ(calculator->AddPeaks(peaks, 0, true), 10u);
    EXPECT_TRUE(peaks.empty());
    return calculator;
}

TEST(CAmplitudeCalculatorTest, TenPeaksMakeFourLevels)
{
    const auto calculator = MakeTen();
    ASSERT_EQ(calculator->GetLevelCount(), 4u);
    EXPECT_EQ(calculator->GetLevel(0), (Bytes{1, 9, 3, 4, 0, 0, 7, 2, 5, 6}));
    EXPECT_EQ(calculator->GetLevel(1), (Bytes{9, 4, 0, 7, 6}));
    // Halving 5 rounds down: the pairs (9, 4) and (0, 7) give 9 and 7, and the unpaired 6 is
    // dropped.
    EXPECT_EQ(calculator->GetLevel(2), (Bytes{9, 7}));
    EXPECT_EQ(calculator->GetLevel(3), (Bytes{9}));
}

TEST(CAmplitudeCalculatorTest, GetPeaksReadsTheLevelForTheZoom)
{
    struct SCase {
        const char* why;
        unsigned int msPerValue, start, count;
        Bytes expected;
    };
    // For 3 ms, 10 / 3 rounds up to 4 values, and w = (5 - 4) / (5 - 2). Value 1 reads 4 from
    // level 1 and 9 from level 2: 4 * 2/3 + 9 * 1/3 = 5.67, cut to 5.
    const SCase cases[] = {
        {"level 0 copied", 1, 2, 4, {3, 4, 0, 0}},
        {"beyond the end reads zeros", 1, 8, 4, {5, 6, 0, 0}},
        {"a start past the end reads only zeros", 1, 20, 3, {0, 0, 0}},
        {"0 ms per value reads as 1", 0, 0, 2, {1, 9}},
        {"2 ms: level 1 holds the 5 needed", 2, 0, 5, {9, 4, 0, 7, 6}},
        {"5 ms: level 2 holds the 2 needed", 5, 0, 2, {9, 7}},
        {"10 ms and more: the coarsest level", 20, 0, 2, {9, 0}},
        // 4 needed: level 1 (5) blended with level 2 (2), w = 1/3.
        {"3 ms blends two levels", 3, 0, 4, {9, 5, 2, 7}},
    };
    auto calculator = MakeTen();
    for (const SCase& c : cases) {
        Bytes out;
        calculator->GetPeaks(out, c.msPerValue, c.start, c.count);
        EXPECT_EQ(out, c.expected) << c.why;
    }
}

TEST(CAmplitudeCalculatorTest, ZoomsOnAThousandMilliseconds)
{
    CAmplitudeCalculatorImpl calculator(L"Z:\\a.wav", 1000, 8000, 1);
    Bytes peaks(1000);
    // The bytes wrap after 255, so the run from 0 to 255 repeats.
    std::iota(peaks.begin(), peaks.end(), 0);
    calculator.AddPeaks(peaks, 0, true);
    Bytes out;
    // Level 2 holds exactly the 250 values of 4 ms: copied.
    calculator.GetPeaks(out, 4, 0, 250);
    EXPECT_EQ(out, calculator.GetLevel(2));
    // 334 values of 3 ms: levels 1 (500) and 2 (250) with w = 166 / 250.
    calculator.GetPeaks(out, 3, 0, 334);
    const Bytes one = calculator.GetLevel(1);
    const Bytes two = calculator.GetLevel(2);
    const double w = 166.0 / 250.0;
    // Index 333 is the last one and reads entries 498 and 249, still inside both levels.
    for (unsigned int i : {0u, 1u, 100u, 333u}) {
        const unsigned char a = one[static_cast<std::size_t>(500.0 / 334 * i)];
        const unsigned char b = two[static_cast<std::size_t>(250.0 / 334 * i)];
        EXPECT_EQ(out[i], static_cast<unsigned char>(a * (1 - w) + b * w)) << i;
    }
}

TEST(CAmplitudeCalculatorTest, AGrowingSourceStoresWholePowerOfTwoRuns)
{
    CAmplitudeCalculatorImpl calculator(L"Z:\\a.wav", 2000, 8000, 1);
    Bytes peaks(700, 3);
    // Without the final flag just 512 of the 700 are stored; the other 188 stay in the vector for
    // a later call.
    EXPECT_EQ(calculator.AddPeaks(peaks, 0, false), 512u);
    EXPECT_EQ(peaks.size(), 188u);
    // Never past the length, even for a last run that is longer.
    Bytes tail(3000, 4);
    EXPECT_EQ(calculator.AddPeaks(tail, 1500, true), 500u);
    EXPECT_EQ(calculator.GetLevel(0)[1999], 4);
}

TEST(CAmplitudeCalculatorTest, LengthIsAtLeastTwoAndZeroHasNoLevel)
{
    // The constructor raises 0 to 2, but SetLength takes 0 as it is; GetPeaks then returns false
    // yet still fills the 3 values with zeros.
    CAmplitudeCalculatorImpl calculator(L"Z:\\a.wav", 0, 0, 0);
    EXPECT_EQ(calculator.GetLength(), 2u);
    calculator.SetLength(0);
    EXPECT_EQ(calculator.GetLevelCount(), 0u);
    Bytes out;
    EXPECT_FALSE(calculator.GetPeaks(out, 1, 0, 3));
    EXPECT_EQ(out, Bytes(3, 0));
}

TEST(CAmplitudeCalculatorTest, TasksAreTheSameForOnePath)
{
    // The differing lengths do not matter, while the path's letter case does.
    CAmplitudeCalculatorImpl a(L"Z:\\a.wav", 10, 0, 0);
    CAmplitudeCalculatorImpl sameFile(L"Z:\\a.wav", 20, 0, 0);
    CAmplitudeCalculatorImpl otherFile(L"Z:\\A.wav", 10, 0, 0);
    EXPECT_TRUE(a.IsSameTask(sameFile));
    EXPECT_FALSE(a.IsSameTask(otherFile));
    EXPECT_TRUE(a.IsForPath(L"Z:\\a.wav"));
    EXPECT_FALSE(a.IsForPath(L"Z:\\A.wav"));
}

TEST(CDummyAmplitudeCalculatorTest, IsFlatDoneAndOnlyForItsOwnPath)
{
    const libpresentation::media::CAudioTrack silent(L"Z:\\silent.mkv", 0, 5000, 0, 0, 1, 8000);
    const libpresentation::media::CAudioTrack other(L"Z:\\speech.wav", 0, 5000, 0, 0, 1, 8000);
    // Both dummies are flat, but a different path still makes them different tasks.
    libtamberly::math::CDummyAmplitudeCalculator dummy(silent, nullptr);
    libtamberly::math::CDummyAmplitudeCalculator otherDummy(other, nullptr);
    CAmplitudeCalculatorImpl speech(L"Z:\\speech.wav", 5000, 8000, 1);
    Bytes out;
    EXPECT_TRUE(dummy.GetPeaks(out, 1, 0, 4));
    EXPECT_EQ(out, Bytes(4, 0));
    EXPECT_FALSE(dummy.IsForPath(L"Z:\\speech.wav"));
    EXPECT_FALSE(dummy.IsSameTask(otherDummy));
    EXPECT_FALSE(dummy.IsSameTask(speech));
    EXPECT_TRUE(dummy.IsForPath(L"Z:\\silent.mkv"));
}

} // namespace
