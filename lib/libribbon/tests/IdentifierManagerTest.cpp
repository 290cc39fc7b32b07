/*
 * Checks how control names are mapped to command ids and back. Ordinary names take ids from the
 * range in turn, special types get fixed ids outside it, and a name that already has an id keeps
 * it.
 */
#include <libribbon/ControlsIdentifierManagerImpl.h>

#include <gtest/gtest.h>

#include <string>

namespace libribbon {
namespace {

using Manager = CControlsIdentifierManagerImpl<IControlsIdentifierManager>;

TEST(IdentifierManagerTest, GivesOutTheRangeOnceAndThenTheExhaustedId)
{
    // The lower bound is never given out, the upper one is: ids run from 40001 to 50000, which
    // makes 10000.
    Manager ids(40000, 50000);
    EXPECT_EQ(0u, ids.GetId(L"play"));
    EXPECT_EQ(L"", ids.GetName(40001));
    EXPECT_EQ(40001u, ids.GetOrCreateId(L"play"));
    EXPECT_EQ(40001u, ids.GetOrCreateId(L"play"));
    EXPECT_EQ(40001u, ids.GetId(L"play"));
    EXPECT_EQ(L"play", ids.GetName(40001));
    // play holds 40001, so c2 to c10000 fill the rest of the range.
    for (unsigned i = 2; i <= 10000; ++i)
        ASSERT_EQ(40000u + i, ids.GetOrCreateId(L"c" + std::to_wstring(i)));
    EXPECT_EQ(50000u, ids.GetId(L"c10000"));
    EXPECT_EQ(kExhaustedCommandId, ids.GetOrCreateId(L"late"));
    EXPECT_EQ(kExhaustedCommandId, ids.GetOrCreateId(L"late"));
    EXPECT_EQ(kExhaustedCommandId, ids.GetOrCreateId(L"later"));
    EXPECT_EQ(L"late", ids.GetName(kExhaustedCommandId)) << "the first name in id order";
}

TEST(IdentifierManagerTest, SpecialIdsAreFixedAndDoNotAdvanceTheRange)
{
    Manager ids(40000, 50000);
    const struct {
        int type;
        unsigned id;
    } cases[] = {{0, 55500}, {6, 55506}, {7, kUndoCommandId}, {8, kRedoCommandId}};
    for (const auto& c : cases)
        EXPECT_EQ(c.id, ids.GetSpecialId(c.type, L"s" + std::to_wstring(c.type)));
    EXPECT_EQ(57643u, kUndoCommandId);
    EXPECT_EQ(57644u, kRedoCommandId);
    EXPECT_EQ(40001u, ids.GetOrCreateId(L"first"));
    for (int i = 0; i < 4; ++i)
        ids.GetOrCreateId(L"n" + std::to_wstring(i));
    // first took 40001 and n0 to n3 took 40002 to 40005, so n3 gets its old id instead of the undo
    // id.
    EXPECT_EQ(40005u, ids.GetSpecialId(7, L"n3")) << "a mapped name keeps its id";
    EXPECT_EQ(L"s7", ids.GetName(57643));
}

TEST(IdentifierManagerTest, UnknownSpecialTypesThrow)
{
    Manager ids(40000, 50000);
    for (int type : {9, -1}) {
        try {
            ids.GetSpecialId(type, L"x");
            FAIL() << type;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ("those control type not supported", e.what());
        }
    }
    // A refused type leaves no id behind for the name.
    EXPECT_EQ(0u, ids.GetId(L"x"));
}

} // namespace
} // namespace libribbon
