/*
 * Checks that a seed fixes the random sequence and that its values stay between 0 and kRandMax.
 */
#include <crt/random.h>

#include <gtest/gtest.h>

namespace {

TEST(RandTest, FollowsTheMicrosoftSequence)
{
    crt::srand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected)
        EXPECT_EQ(crt::rand(), value);
    // The same seed restarts the sequence at its first value.
    crt::srand(1);
    EXPECT_EQ(crt::rand(), 41);
}

TEST(RandTest, StaysInRange)
{
    crt::srand(12345);
    for (int i = 0; i < 1000; ++i) {
        const int value = crt::rand();
        EXPECT_GE(value, 0);
        EXPECT_LE(value, crt::kRandMax);
    }
}

} // namespace
