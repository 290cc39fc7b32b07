/*
 * Checks the wrappers for custom layouts, designs, masters, hyperlinks and notes pages by
 * comparing their results with the call counts of the in-process objects behind them. A successful
 * read is kept, so its count stays at one. A read that throws or yields an object of another kind
 * is not kept, and the next read calls again. Hyperlinks differ in timing: their items are read
 * while the wrapper is being made.
 */
#include "Fixture.h"

#include <genswf/PptCustomLayout.h>
#include <genswf/PptDesign.h>
#include <genswf/PptHyperlinks.h>
#include <genswf/PptMaster.h>
#include <genswf/PptShapes.h>
#include <genswf/PptSlide.h>
#include <genswf/PptSlideRange.h>
#include <genswf/PptTimeLine.h>

namespace genswf::test {
namespace {

class LayoutTest : public PptTest {
protected:
    CComPtr<ppt::CSlide> slide = presentation->AddSlide();
    // Bound through `slide`, so it has to stay declared after it. Layout() starts from a new slide
    // wrapper on each call, while this object stays the same and takes the values and failures to
    // be read.
    ppt::CCustomLayout& standin = slide->Layout();
    boost::shared_ptr<CPptCustomLayout> Layout() { return CPptSlide::Create(slide)->GetCustomLayout(); }
};

TEST_F(LayoutTest, PropertiesAreReadByNameOnce)
{
    standin.width = 800;
    standin.height = 600;
    standin.displayMasterShapes = PowerPoint::msoFalse;
    boost::shared_ptr<CPptCustomLayout> layout = Layout();
    EXPECT_EQ(layout->GetWidth(), 800.0f);
    EXPECT_EQ(layout->GetWidth(), 800.0f);
    EXPECT_EQ(layout->GetHeight(), 600.0f);
    EXPECT_EQ(standin.Calls("Width"), 1);
    EXPECT_EQ(layout->GetDisplayMasterShapes(), -1);

    boost::shared_ptr<CPptTimeLine> timeLine = layout->GetTimeLine();
    ASSERT_TRUE(timeLine);
    EXPECT_EQ(layout->GetTimeLine(), timeLine);
    EXPECT_EQ(standin.Calls("TimeLine"), 1);
    EXPECT_EQ(layout->GetShapes(), layout->GetShapes());
    EXPECT_TRUE(layout->GetBackground());
    EXPECT_EQ(layout->GetShapesInterface().p, static_cast<PowerPoint::Shapes*>(&standin.Shapes()));
}

TEST_F(LayoutTest, FailedReadsThrowAndAreAskedAgain)
{
    VARIANT wide;
    VariantInit(&wide);
    // The number is the usual one but arrives as a double. The read throws, so the variant's type
    // is checked and not converted.
    wide.vt = VT_R8;
    wide.dblVal = 800;
    standin.Override(L"Width", wide);
    standin.Fail("Shapes");
    boost::shared_ptr<CPptCustomLayout> layout = Layout();
    EXPECT_TRUE(IsFailureIn(MessageOf([&] { layout->GetWidth(); }), L"PptCustomLayout.cpp"));
    const std::wstring message = MessageOf([&] { layout->GetShapes(); });
    // An object property has a message form of its own, which IsFailureIn does not match.
    // Searching backwards from position 0 can only match at the start, which leaves the line
    // number open.
    EXPECT_EQ(message.rfind(L"get ppt property Shapes in file PptCustomLayout.cpp at line ", 0), 0u)
        << std::string(message.begin(), message.end());
    standin.Fail("Shapes", S_OK);
    EXPECT_TRUE(layout->GetShapes());
    EXPECT_EQ(standin.Calls("Shapes"), 2);
}

TEST_F(LayoutTest, AnObjectOfAnotherKindGivesNothingAndIsAskedAgain)
{
    VARIANT other;
    VariantInit(&other);
    other.vt = VT_DISPATCH;
    // The call succeeds but delivers a background object under the name Hyperlinks. Both getters
    // answer with an empty pointer instead of throwing, and each makes its own call.
    other.pdispVal = &standin.Background();
    standin.Override(L"Hyperlinks", other);
    boost::shared_ptr<CPptCustomLayout> layout = Layout();
    EXPECT_FALSE(layout->GetHyperlinksInterface());
    EXPECT_FALSE(layout->GetHyperlinks());
    EXPECT_EQ(standin.Calls("Hyperlinks"), 2);
}

TEST_F(LayoutTest, HyperlinksAreReadWhenTheWrapperIsMade)
{
    boost::shared_ptr<CPptCustomLayout> layout = Layout();
    ASSERT_TRUE(layout->GetHyperlinks());
    EXPECT_EQ(standin.Hyperlinks().Calls("Item"), 0);

    standin.Hyperlinks().Add(L"https://example.org/a");
    standin.Hyperlinks().Add(L"https://example.org/b");
    ASSERT_TRUE(CPptHyperlinks::Create(&standin.Hyperlinks()));
    // Two links cost two Item calls before any getter is used. That is why the failure below comes
    // out of Create itself.
    EXPECT_EQ(standin.Hyperlinks().Calls("Item"), 2);
    standin.Hyperlinks().Fail("Item");
    EXPECT_TRUE(IsFailureIn(MessageOf([&] { CPptHyperlinks::Create(&standin.Hyperlinks()); }), L"PptHyperlinks.cpp"));
}

TEST_F(LayoutTest, DesignGivesTheSlideMasterAndItsTimeLineOnce)
{
    boost::shared_ptr<CPptDesign> design = CPptSlide::Create(slide)->GetDesign();
    boost::shared_ptr<CPptMaster> master = design->GetSlideMaster();
    EXPECT_EQ(design->GetSlideMaster(), master);
    EXPECT_EQ(master->GetTimeLine(), master->GetTimeLine());
    EXPECT_EQ(presentation->SlideMaster().Calls("get_TimeLine"), 1);
}

TEST_F(LayoutTest, NotesPageShapesAreReadOnce)
{
    EXPECT_FALSE(CPptSlideRange::Create(nullptr));
    boost::shared_ptr<CPptSlideRange> notesPage = CPptSlide::Create(slide)->GetNotesPage();
    EXPECT_EQ(notesPage->GetShapes(), notesPage->GetShapes());
    EXPECT_EQ(notesPage->GetShapesInterface().p, static_cast<PowerPoint::Shapes*>(&slide->NotesPage().Shapes()));
    EXPECT_EQ(slide->NotesPage().Calls("get_Shapes"), 1);
}

} // namespace
} // namespace genswf::test
