// The presentation serializer over presentations built in the in-process
// PowerPoint.

#include "CSlides.h"
#include "StandinFixture.h"

#include <libpresentation/Exception.h>
#include <libpresentation/ISerializerTags.h>
#include <libpresentation/ISlide.h>

#include <genswf/PPTException.h>

#include <boost/ptr_container/exception.hpp>

#include <string>

namespace {

using namespace libpresentation;

using CSerializerPresentationTest = libpresentation::test::CStandinTest;

TEST_F(CSerializerPresentationTest, APresentationWithoutSlidesHasNone)
{
    const auto serializer = Serialize();
    EXPECT_EQ(serializer->GetSlideCount(), 0u);
    // The message is compared as well as the type, so the exception is caught here instead of with
    // EXPECT_THROW; FAIL marks the path on which nothing was thrown.
    try {
        serializer->GetSlide(0);
        FAIL() << "a slide was given";
    } catch (const boost::bad_index& e) {
        EXPECT_STREQ(e.what(), "'at()' out of bounds");
    }
}

TEST_F(CSerializerPresentationTest, ReadsTheSlidesOnceInTheirOrder)
{
    AddSlide().Tags().Set(L"GENSWF_SLIDE_TITLE", L"One");
    AddSlide().Tags().Set(L"GENSWF_SLIDE_TITLE", L"Two");
    const auto serializer = Serialize();
    // Added after the serializer was made, this third slide must not show: the slides are read
    // while the serializer is built, so the count below stays 2 and index 2 is out of range.
    AddSlide();
    ASSERT_EQ(serializer->GetSlideCount(), 2u);
    EXPECT_EQ(serializer->GetSlide(0).GetTitle(), L"One");
    EXPECT_EQ(serializer->GetSlide(1).GetTitle(), L"Two");
    EXPECT_THROW(serializer->GetSlide(2), boost::bad_index);

    // The model is built over it.
    CSlides slides(*serializer);
    EXPECT_EQ(slides.GetCount(), 2u);
    EXPECT_EQ(slides.GetSlide(1).GetTitle(), L"Two");
}

TEST_F(CSerializerPresentationTest, AnswersTheNameFullNameAndSlideSize)
{
    presentation->PageSetup().slideWidth = 960;
    presentation->PageSetup().slideHeight = 540;
    auto serializer = Serialize();
    EXPECT_EQ(serializer->GetName(), L"Presentation1");
    // Never saved: no full name.
    EXPECT_EQ(serializer->GetFullName(), L"");
    EXPECT_FLOAT_EQ(serializer->GetSlideWidth(), 960);
    EXPECT_FLOAT_EQ(serializer->GetSlideHeight(), 540);

    // The member is replaced so that the next Serialize reads this presentation. Its path gives
    // both answers: the full name is the whole path, the name only the part after the last
    // backslash.
    presentation = application->Presentations().Add(L"Z:\\home\\ann\\talk.pptx");
    serializer = Serialize();
    EXPECT_EQ(serializer->GetName(), L"talk.pptx");
    EXPECT_EQ(serializer->GetFullName(), L"Z:\\home\\ann\\talk.pptx");
}

TEST_F(CSerializerPresentationTest, TagsAreReadAndWrittenInThePresentation)
{
    const auto serializer = Serialize();
    ISerializerTags& tags = serializer->GetTags();
    // The string starts out filled to show that asking for a missing tag empties it and does not
    // leave the old text in place.
    std::wstring value = L"old";
    tags.GetTag(L"CORVALE_PRESENTATION_INFO", value);
    EXPECT_EQ(value, L"");
    tags.SetTag(L"CORVALE_PRESENTATION_INFO", L"<presentation/>");
    tags.SetTag(L"CORVALE_PRESENTATION_INFO", L"<presentation></presentation>");
    tags.GetTag(L"CORVALE_PRESENTATION_INFO", value);
    EXPECT_EQ(value, L"<presentation></presentation>");
    // Asked directly, the presentation has the second value, so SetTag writes through at once and
    // replaces a value that is already there.
    EXPECT_EQ(presentation->Tags().Get(L"CORVALE_PRESENTATION_INFO"), L"<presentation></presentation>");
    tags.DeleteTag(L"CORVALE_PRESENTATION_INFO");
    EXPECT_FALSE(presentation->Tags().Has(L"CORVALE_PRESENTATION_INFO"));
}

TEST_F(CSerializerPresentationTest, SavesThePresentation)
{
    const auto serializer = Serialize();
    serializer->Save();
    EXPECT_EQ(presentation->Calls("Save"), 1);
    // From here on Save fails in the presentation, and the serializer must report it as a
    // CException whose message names the step that failed.
    presentation->Fail("Save");
    try {
        serializer->Save();
        FAIL() << "the failure was not seen";
    } catch (const CException& e) {
        EXPECT_EQ(e.message(), L"save presentation");
    }
}

TEST_F(CSerializerPresentationTest, FailsWithoutAPresentation)
{
    try {
        // The constructor itself refuses the null pointer, so the caller learns of it before any
        // method can be called.
        CSerializerPresentation serializer{boost::shared_ptr<genswf::CPptPresentation>()};
        FAIL() << "the serializer was made";
    } catch (const genswf::CPPTException& e) {
        EXPECT_EQ(e.Message(), L"null presentation");
        EXPECT_EQ(e.Code(), 1);
    }
}

TEST_F(CSerializerPresentationTest, AFailureWhileReadingTheSlidesPassesThrough)
{
    AddSlide();
    // The failure is armed before Serialize because the slides are read there. The error comes out
    // as a genswf exception, while a failed Save is caught as a CException.
    presentation->Slides().Fail("Item");
    EXPECT_THROW(Serialize(), genswf::CPPTException);
}

} // namespace
