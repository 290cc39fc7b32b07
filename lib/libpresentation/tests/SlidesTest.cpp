// The slide list: building it over the serializer, its checks, and the
// pending change kinds it collects at load time.

#include "CSlides.h"
#include "FakeSerializer.h"

#include <libpresentation/ISlide.h>
#include <libpresentation/ISlidesModified.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using libpresentation::CSlides;
using libpresentation::SLIDES_MODIFIED_DEFAULTED_DURATION;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(CSlidesTest, HoldsOneSlidePerSerializerSlide)
{
    libpresentation::fake::CPresentation presentation;
    presentation.slideWidth = 960.0f;
    presentation.slideHeight = 540.0f;
    presentation.AddSlide(0, {1000}).title = L"Intro";
    presentation.AddSlide(0, {1000, 500});
    const CSlides slides(presentation);
    ASSERT_EQ(slides.GetCount(), 2u);
    EXPECT_EQ(slides.GetSlide(0).GetTitle(), L"Intro");
    EXPECT_EQ(slides.GetSlide(1).GetIndex(), 1u);
    EXPECT_EQ(slides.GetSlideWidth(), 960.0f);
    EXPECT_EQ(slides.GetSlideHeight(), 540.0f);
}

TEST(CSlidesTest, IndexesPastTheEndFail)
{
    libpresentation::fake::CPresentation presentation;
    presentation.AddSlide(0, {1000});
    CSlides slides(presentation);
    const CSlides& constSlides = slides;
    const auto slideIndex = ThrowsMessage<std::out_of_range>(StrEq("slide index"));
    EXPECT_THAT([&] { slides.GetSlide(1); }, slideIndex);
    EXPECT_THAT([&] { constSlides.GetSlide(1); }, slideIndex);
    EXPECT_THAT([&] { slides.InvalidateTimes(1); }, slideIndex);
}

TEST(CSlidesTest, AnEmptyPresentationHasNoTime)
{
    libpresentation::fake::CPresentation presentation;
    const CSlides slides(presentation);
    EXPECT_EQ(slides.GetCount(), 0u);
    EXPECT_EQ(slides.GetDuration(), 0u);
    EXPECT_FALSE(slides.GetSlidesModified().IsModified(0));
    EXPECT_THAT([&] { slides.GetSlide(0); }, ThrowsMessage<std::out_of_range>(StrEq("slide index")));
}

TEST(CSlidesTest, ADefaultedSlideDurationIsAPendingChange)
{
    // Whichever slide had its duration defaulted, the kind stays set after
    // the slides that follow it.
    for (unsigned int defaulted = 0; defaulted < 3; ++defaulted) {
        libpresentation::fake::CPresentation presentation;
        for (unsigned int i = 0; i < 3; ++i)
            presentation.AddSlide(0, {5000}).durationDefaulted = i == defaulted;
        CSlides slides(presentation);
        EXPECT_TRUE(slides.GetSlidesModified().IsOnlyModified(SLIDES_MODIFIED_DEFAULTED_DURATION)) << defaulted;

        slides.GetSlide(0).SetNotes(L"changed");
        EXPECT_FALSE(slides.GetSlidesModified().IsOnlyModified(0));
        slides.GetSlidesModified().SetModified(false, 0);
        EXPECT_FALSE(slides.GetSlidesModified().IsModified(0));
    }

    libpresentation::fake::CPresentation presentation;
    presentation.AddSlide(0, {5000});
    const CSlides slides(presentation);
    EXPECT_FALSE(slides.GetSlidesModified().IsModified(SLIDES_MODIFIED_DEFAULTED_DURATION));
}

TEST(CSlidesTest, AFailedReadWhileBuildingPassesThroughAndFreesTheSlides)
{
    // A serializer that promises more slides than it has fails on the last
    // one; the slides made before are freed (the leak checker watches).
    struct CShortPresentation : libpresentation::fake::CPresentation {
        unsigned int GetSlideCount() const override { return 2; }
    } presentation;
    presentation.AddSlide(0, {1000});
    EXPECT_THROW(CSlides{presentation}, boost::bad_index);
}

} // namespace
