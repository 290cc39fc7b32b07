/*
 * Checks that the tags wrapper passes reads and writes straight through, so a change made in
 * PowerPoint itself shows at the next read. The in-process tag collection is altered behind the
 * wrapper's back to prove it.
 */
#include "Fixture.h"

#include <genswf/PptPresentation.h>
#include <genswf/PptTags.h>

namespace genswf::test {
namespace {

TEST_F(PptTest, TagsAreNeverCached)
{
    boost::shared_ptr<CPptTags> tags = CPptPresentation::Create(presentation)->GetTags();
    ppt::CTags& standin = presentation->Tags();
    EXPECT_EQ(tags->GetValue(L"CORVALE_UUID"), L"");

    tags->Add(L"CORVALE_UUID", L"first");
    EXPECT_EQ(tags->GetValue(L"CORVALE_UUID"), L"first");
    standin.Set(L"CORVALE_UUID", L"changed in PowerPoint");
    EXPECT_EQ(tags->GetValue(L"CORVALE_UUID"), L"changed in PowerPoint");
    tags->Add(L"CORVALE_UUID", L"second");
    EXPECT_EQ(tags->GetValue(L"CORVALE_UUID"), L"second");
    // Adding under an existing name replaces the value instead of making a second tag.
    EXPECT_EQ(standin.size(), 1u);

    tags->Delete(L"CORVALE_UUID");
    EXPECT_EQ(tags->GetValue(L"CORVALE_UUID"), L"");
    // Five GetValue calls made five Item calls.
    EXPECT_EQ(standin.Calls("Item"), 5);
}

TEST_F(PptTest, TagTextsArePassedWithTheirExactLength)
{
    boost::shared_ptr<CPptTags> tags = CPptPresentation::Create(presentation)->GetTags();
    // The length is given so that the NUL and the "b" behind it belong to the string.
    const std::wstring withNul(L"a\0b", 3);
    tags->Add(L"T", withNul);
    EXPECT_FALSE(presentation->Tags().lastValueWasNull);
    EXPECT_EQ(tags->GetValue(L"T"), withNul);
    tags->Add(L"T", L"");
    EXPECT_TRUE(presentation->Tags().lastValueWasNull);
    EXPECT_EQ(tags->GetValue(L"T"), L"");
}

} // namespace
} // namespace genswf::test
