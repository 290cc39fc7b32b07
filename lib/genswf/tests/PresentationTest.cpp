/*
 * Checks that the wrappers for presentations, slides, page setup and the application work as
 * snapshots: the first read is kept, and later reads make no further call. Open is the exception,
 * as it calls PowerPoint and makes a new wrapper each time. The call counts of the in-process
 * objects tell a kept value from one that was read again.
 */
#include "Fixture.h"

#include <genswf/PPTApplication.h>
#include <genswf/PptPageSetup.h>
#include <genswf/PptPresentation.h>
#include <genswf/PptPresentations.h>
#include <genswf/PptSlide.h>
#include <genswf/PptSlides.h>

namespace genswf::test {
namespace {

TEST_F(PptTest, SlidesByIndexAreReadOnceAndOutsideTheCountWithoutACall)
{
    CComPtr<ppt::CSlide> first = presentation->AddSlide();
    presentation->AddSlide();
    CComPtr<ppt::CSlide> third = presentation->AddSlide();
    boost::shared_ptr<CPptSlides> slides = CPptPresentation::Create(presentation)->GetSlides();
    ppt::CSlides& standin = presentation->Slides();

    EXPECT_EQ(slides->GetCount(), 3u);
    // Indexes run from 0 to 2 here. Both 3, one past the end, and -1 are turned away by comparing
    // with the count, so PowerPoint's Item is not called for them.
    EXPECT_FALSE(slides->GetItem(3));
    EXPECT_FALSE(slides->GetItem(-1));
    EXPECT_FALSE(slides->GetItemInterface(3));
    EXPECT_FALSE(slides->GetItemInterface(-1));
    EXPECT_EQ(standin.Calls("Item"), 0);

    boost::shared_ptr<CPptSlide> slide = slides->GetItem(0);
    EXPECT_EQ(slides->GetItem(0), slide);
    EXPECT_EQ(standin.Calls("Item"), 1);
    EXPECT_EQ(slide->GetSlideID(), first->SlideID());
    // Index 2 gives the third slide: the wrapper counts from zero, whereas PowerPoint's own
    // collections count from one.
    EXPECT_EQ(slides->GetItemInterface(2).p, static_cast<PowerPoint::_Slide*>(third.p));
    // One count read serves the bounds checks of all the lookups above.
    EXPECT_EQ(standin.Calls("get_Count"), 1);
}

TEST_F(PptTest, NoSlidesGiveACountOfZero)
{
    boost::shared_ptr<CPptSlides> slides = CPptPresentation::Create(presentation)->GetSlides();
    EXPECT_EQ(slides->GetCount(), 0u);
    // With a count of zero even the first index lies outside, so no call is made.
    EXPECT_FALSE(slides->GetItem(0));
    EXPECT_EQ(presentation->Slides().Calls("Item"), 0);
}

TEST_F(PptTest, PresentationReadsEachPropertyOnce)
{
    boost::shared_ptr<CPptPresentation> wrapper = CPptPresentation::Create(presentation);
    EXPECT_EQ(wrapper->GetPath(), L"");
    EXPECT_EQ(wrapper->GetPath(), L"");
    EXPECT_EQ(presentation->Calls("get_Path"), 1);
    EXPECT_FALSE(wrapper->GetName().empty());
    EXPECT_EQ(wrapper->GetFullName(), wrapper->GetName());
    EXPECT_EQ(wrapper->GetSlides(), wrapper->GetSlides());
    EXPECT_EQ(wrapper->GetTags(), wrapper->GetTags());
    EXPECT_EQ(presentation->Calls("get_Tags"), 1);
    EXPECT_EQ(wrapper->GetInterface().p, static_cast<PowerPoint::_Presentation*>(presentation.p));

    // A snapshot: a change in PowerPoint after the first read is not seen.
    presentation->PageSetup().slideWidth = 960;
    boost::shared_ptr<CPptPageSetup> pageSetup = wrapper->GetPageSetup();
    EXPECT_EQ(pageSetup->GetSlideWidth(), 960.0f);
    presentation->PageSetup().slideWidth = 720;
    // The object now says 720, but the wrapper keeps the 960 it read first.
    EXPECT_EQ(pageSetup->GetSlideWidth(), 960.0f);
    EXPECT_EQ(pageSetup->GetSlideHeight(), 540.0f);
    EXPECT_EQ(presentation->PageSetup().Calls("get_SlideWidth"), 1);
}

TEST_F(PptTest, ApplicationOfAPresentationKnowsItsVersionFromWhenItWasMade)
{
    application->SetVersion(L"12.0");
    boost::shared_ptr<CPptPresentation> wrapper = CPptPresentation::Create(presentation);
    boost::shared_ptr<CPPTApplication> owner = wrapper->GetApplication();
    // The order matters: the application wrapper already exists when the version changes, and its
    // version is asked for only afterwards. Getting 12 shows that the version was taken when the
    // wrapper was made, not at the first GetVersion.
    application->SetVersion(L"14.0");
    EXPECT_EQ(owner->GetVersion(), 12);
    EXPECT_EQ(owner->GetYear(), 2007);
    EXPECT_EQ(wrapper->GetApplication(), owner);
}

TEST_F(PptTest, OpenOpensAnewOnEveryCall)
{
    const std::wstring path = L"Z:\\talks\\open.pptx";
    // The path is served by this registration. The callback fills the opened presentation, which
    // is where the slide count of 1 below comes from.
    ppt::RegisterPresentationFile(path, [](ppt::CPresentation& opened) { opened.AddSlide(); });
    boost::shared_ptr<CPptPresentations> presentations = CPPTApplication::Create(application)->GetPresentations();
    boost::shared_ptr<CPptPresentation> first = presentations->Open(path, 0, 0, -1);
    boost::shared_ptr<CPptPresentation> second = presentations->Open(path, 0, 0, -1);
    EXPECT_NE(first, second);
    EXPECT_EQ(application->Presentations().Calls("Open"), 2);
    EXPECT_EQ(first->GetPath(), L"Z:\\talks");
    EXPECT_EQ(first->GetName(), L"open.pptx");
    EXPECT_EQ(first->GetSlides()->GetCount(), 1u);
    EXPECT_TRUE(IsFailureIn(MessageOf([&] { presentations->Open(L"Z:\\talks\\none.pptx", 0, 0, -1); }),
                            L"PptPresentations.cpp"));
    // The registration is made by a free function and does not belong to the fixture, so it is
    // taken back here rather than left to later tests.
    ppt::UnregisterPresentationFile(path);
}

} // namespace
} // namespace genswf::test
