/*
 * Checks how a wrapper's failure reaches the caller: which handler catches it, how its parts
 * become text, and which source file the message names. The table-driven test makes one member of
 * the in-process PowerPoint fail, reads it twice through a single wrapper, then clears the failure
 * and reads again. MessageOf turns the thrown exception into text, and IsFailureIn checks that
 * text's form.
 */
#include "Fixture.h"

#include <genswf/PptPresentation.h>
#include <genswf/PptShapes.h>
#include <genswf/PptSlide.h>
#include <genswf/PptSlides.h>
#include <genswf/PptTags.h>

#include <exception>
#include <functional>

namespace genswf::test {
namespace {

TEST(CPPTExceptionTest, IsNotAStandardException)
{
    bool seenAsStandard = false;
    bool seenAsOwn = false;
    try {
        // If CPPTException derived from std::exception, this inner block would swallow it and the
        // outer handler would never run.
        try {
            throw CPPTException(L"failure");
        } catch (const std::exception&) {
            seenAsStandard = true;
        }
    } catch (const CBaseException& e) {
        seenAsOwn = true;
        EXPECT_EQ(e.Code(), 1);
        const CBaseException copy(e);
        EXPECT_EQ(copy.Message(), L"failure");
    }
    EXPECT_FALSE(seenAsStandard);
    EXPECT_TRUE(seenAsOwn);
}

TEST(CPPTExceptionTest, ConversionsOfTheMessages)
{
    EXPECT_EQ(HResultToWString(static_cast<HRESULT>(0x80040154u)), L"80040154");
    EXPECT_EQ(LineToWString(-12), L"-12");
    EXPECT_EQ(SourceFileToWString("PptSlides.cpp"), L"PptSlides.cpp");
    EXPECT_EQ(BstrToWString(nullptr), L"");
}

TEST_F(PptTest, AFailedReadNamesTheWrappersFileAndTheNextReadAsksAgain)
{
    CComPtr<ppt::CSlide> slide = presentation->AddSlide();
    struct SCase {
        const wchar_t* file;
        ppt::CMembers* member;
        const char* name;
        std::function<void(CPptPresentation&)> read;
    };
    // The expected file belongs to the wrapper that makes the failing call, not to the one the
    // read starts from: get_SlideID is reached through the presentation and its slides, yet the
    // message names PptSlide.cpp.
    const SCase cases[] = {
        {L"PptPresentation.cpp", presentation.p, "get_Name", [](CPptPresentation& p) { p.GetName(); }},
        {L"PptSlides.cpp", &presentation->Slides(), "get_Count",
         [](CPptPresentation& p) { p.GetSlides()->GetCount(); }},
        {L"PptSlide.cpp", slide.p, "get_SlideID", [](CPptPresentation& p) { p.GetSlides()->GetItem(0)->GetSlideID(); }},
        {L"PptShapes.cpp", &slide->Shapes(), "get_HasTitle",
         [](CPptPresentation& p) { p.GetSlides()->GetItem(0)->GetShapes()->HasTitle(); }},
        {L"PptTags.cpp", &presentation->Tags(), "Item", [](CPptPresentation& p) { p.GetTags()->GetValue(L"A"); }},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(testing::Message() << row.name);
        boost::shared_ptr<CPptPresentation> wrapper = CPptPresentation::Create(presentation);
        row.member->Fail(row.name);
        EXPECT_TRUE(IsFailureIn(MessageOf([&] { row.read(*wrapper); }), row.file));
        EXPECT_TRUE(IsFailureIn(MessageOf([&] { row.read(*wrapper); }), row.file));
        // Two failed reads make two calls, so a failure is not remembered.
        EXPECT_EQ(row.member->Calls(row.name), 2);
        row.member->Fail(row.name, S_OK);
        EXPECT_EQ(MessageOf([&] { row.read(*wrapper); }), L"<no exception>");
    }
}

} // namespace
} // namespace genswf::test
