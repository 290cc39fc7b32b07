/*
 * Pins down how a set of change kinds answers queries, with kind 0 standing for any kind in some
 * calls and for itself in others.
 */
#include "CSlidesModified.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using libpresentation::CSlidesModified;

// Repeated kinds are passed on as they are; setting one twice counts once.
CSlidesModified With(std::initializer_list<unsigned int> kinds)
{
    CSlidesModified modified;
    for (unsigned int kind : kinds)
        modified.SetModified(true, kind);
    return modified;
}

// Kind 0 can also be set like any other, but that doesn't make IsModified(1) true.
TEST(CSlidesModifiedTest, KindZeroAsksForAnyKind)
{
    EXPECT_FALSE(With({}).IsModified(0));
    EXPECT_TRUE(With({1}).IsModified(0));
    EXPECT_TRUE(With({0}).IsModified(0));
    EXPECT_TRUE(With({1}).IsModified(1));
    EXPECT_FALSE(With({0}).IsModified(1));
}

// Here 0 is an ordinary kind, not a wildcard: with just 1 set, IsOnlyModified(0) is false.
TEST(CSlidesModifiedTest, OnlyModifiedWantsExactlyThatKind)
{
    EXPECT_TRUE(With({0}).IsOnlyModified(0));
    EXPECT_FALSE(With({0, 1}).IsOnlyModified(0));
    EXPECT_FALSE(With({1}).IsOnlyModified(0));
    EXPECT_TRUE(With({1, 1}).IsOnlyModified(1));
    EXPECT_FALSE(With({}).IsOnlyModified(0));
}

TEST(CSlidesModifiedTest, ClearingKindZeroClearsEveryKind)
{
    CSlidesModified modified = With({0, 1, 7});
    modified.SetModified(false, 0);
    EXPECT_FALSE(modified.IsModified(0));
    EXPECT_FALSE(modified.IsModified(1));
    EXPECT_FALSE(modified.IsModified(7));
}

// After 1 and 7 are cleared, 0 must be what is left.
TEST(CSlidesModifiedTest, ClearingAnotherKindRemovesOnlyIt)
{
    CSlidesModified modified = With({0, 1, 7});
    modified.SetModified(false, 1);
    EXPECT_FALSE(modified.IsModified(1));
    EXPECT_TRUE(modified.IsModified(7));
    modified.SetModified(false, 7);
    EXPECT_TRUE(modified.IsOnlyModified(0));
}

} // namespace
