/*
 * Checks the conversions between seconds and milliseconds, which bring values out of range back to
 * the nearest limit, and those between transition speeds and durations, which throw instead.
 */
#include <libpresentation/Exception.h>
#include <libpresentation/TimeConversions.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using namespace libpresentation;

// Half a millisecond rounds up, so 0.0005 gives 1. Negative values and NaN give 0, since casting
// them to an unsigned type unchecked would be undefined.
TEST(TimeConversionsTest, SecondsRoundToTheNearestMillisecond)
{
    struct SCase {
        double seconds;
        std::uint32_t milliseconds;
    };
    const SCase cases[] = {
        {0.0004, 0},
        {0.0005, 1},
        {0.0006, 1},
        {2.5, 2500},
        {1.0014, 1001},
        {0, 0},
        {-1, 0},
        {-0.0006, 0},
        {std::nan(""), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        // Past the largest time the value stops there.
        {1e10, std::numeric_limits<std::uint32_t>::max()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<std::uint32_t>::max()},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(SecondsToMilliseconds(c.seconds), c.milliseconds) << c.seconds;
}

TEST(TimeConversionsTest, MillisecondsBecomeSecondsOverTheWholeRange)
{
    EXPECT_DOUBLE_EQ(MillisecondsToSeconds(1500), 1.5);
    EXPECT_DOUBLE_EQ(MillisecondsToSeconds(std::numeric_limits<std::uint32_t>::max()), 4294967.295);
    // 4000000000 is above the signed 32-bit range, so the way back must not pass through an int.
    EXPECT_EQ(SecondsToMilliseconds(MillisecondsToSeconds(4000000000u)), 4000000000u);
}

TEST(TimeConversionsTest, TransitionSpeedsAndDurationsConvertBothWays)
{
    const std::uint32_t durations[] = {1000, 750, 500};
    for (int speed = 1; speed <= 3; ++speed) {
        // Speeds count from 1 and the array from 0. A higher speed means a shorter time: 1 is 1000
        // ms, 3 is 500 ms.
        EXPECT_EQ(TransitionSpeedToDuration(speed), durations[speed - 1]);
        EXPECT_EQ(TransitionDurationToSpeed(durations[speed - 1]), speed);
    }
}

TEST(TimeConversionsTest, ConvertingAnythingElseFails)
{
    for (int speed : {-2, 0, 4}) {
        try {
            TransitionSpeedToDuration(speed);
            ADD_FAILURE() << speed;
        } catch (const CException& e) {
            EXPECT_EQ(e.message(), L"can't convert speed to duration");
        }
    }
    // 600 lies between two speeds and is refused, not rounded to one of them.
    for (std::uint32_t duration : {0u, 600u, 1001u}) {
        try {
            TransitionDurationToSpeed(duration);
            ADD_FAILURE() << duration;
        } catch (const CException& e) {
            EXPECT_EQ(e.message(), L"can't convert duration to speed");
        }
    }
}

} // namespace
