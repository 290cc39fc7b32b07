/*
 * Checks the slide wrapper: reading and writing speaker notes, members that depend on the
 * PowerPoint version, values read once, and export. Notes live in a body placeholder on the
 * slide's notes page. Reading looks for the first one with text, while writing takes the first one
 * of all and adds one if there is none, which may first require restoring the placeholder on the
 * notes master. Tests arrange shapes directly on the in-process objects and then judge the wrapper
 * by its results and by the calls it made.
 */
#include "Fixture.h"

#include <genswf/PptCustomLayout.h>
#include <genswf/PptPresentation.h>
#include <genswf/PptSlide.h>
#include <genswf/PptTimeLine.h>

namespace genswf::test {
namespace {

class SlideTest : public PptTest {
protected:
    CComPtr<ppt::CSlide> slide = presentation->AddSlide();
    // Both references depend on members made earlier: `slide` must be declared above this one, and
    // the presentation comes from the base class.
    ppt::CShapes& notes = slide->NotesPage().Shapes();
    ppt::CShapes& notesMaster = presentation->NotesMaster().Shapes();
};

TEST_F(SlideTest, NotesAreReadFromTheFirstBodyPlaceholderWithText)
{
    notes.items.clear();
    notes.AddShape(L"Text", L"not notes");
    notes.AddPlaceholder(PowerPoint::ppPlaceholderTitle, L"a title");
    CComPtr<ppt::CShape> empty = notes.AddPlaceholder(PowerPoint::ppPlaceholderBody);
    notes.AddPlaceholder(PowerPoint::ppPlaceholderBody, L"the notes");
    notes.AddPlaceholder(PowerPoint::ppPlaceholderBody, L"later notes");
    boost::shared_ptr<CPptSlide> wrapper = CPptSlide::Create(slide);
    // The search passes over the plain shape, the title and the empty body placeholder, takes the
    // fourth shape and does not go on to the fifth.
    EXPECT_EQ(wrapper->GetNotesText(), L"the notes");

    // Written to the first body placeholder, even an empty one.
    CPptSlide::Create(slide)->SetNotesText(L"new notes");
    EXPECT_EQ(empty->Text(), L"new notes");
    // The placeholders this test added itself are not counted, so zero means that the wrapper
    // added none.
    EXPECT_EQ(notes.Calls("AddPlaceholder"), 0);
}

TEST_F(SlideTest, NotesOfAnEmptyBodyPlaceholderAreEmpty)
{
    EXPECT_EQ(CPptSlide::Create(slide)->GetNotesText(), L"");
    notes.items.clear();
    EXPECT_EQ(CPptSlide::Create(slide)->GetNotesText(), L"");
}

TEST_F(SlideTest, SettingNotesAddsTheBodyPlaceholderWhenThereIsNone)
{
    notes.items.clear();
    boost::shared_ptr<CPptSlide> wrapper = CPptSlide::Create(slide);
    wrapper->SetNotesText(L"spoken");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.at(0).Text(), L"spoken");
    EXPECT_EQ(notes.Calls("AddPlaceholder"), 1);
    // The notes master still has its body placeholder here, so adding to the notes page works at
    // the first try and the master is left alone.
    EXPECT_EQ(notesMaster.Calls("AddPlaceholder"), 0);

    // The same wrapper, whose shapes keep the count they read, finds the
    // placeholder it added: a second save writes there instead of adding one.
    EXPECT_EQ(wrapper->GetNotesText(), L"spoken");
    wrapper->SetNotesText(L"spoken again");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.at(0).Text(), L"spoken again");
    EXPECT_EQ(notes.Calls("AddPlaceholder"), 1);
}

TEST_F(SlideTest, SettingNotesRestoresTheNotesMastersBodyPlaceholderFirst)
{
    notes.items.clear();
    notesMaster.items.clear();
    CPptSlide::Create(slide)->SetNotesText(L"spoken");
    EXPECT_EQ(notesMaster.Calls("AddPlaceholder"), 1);
    EXPECT_EQ(notesMaster.size(), 1u);
    // Two calls but only one shape: the first try fails while the master has no body placeholder,
    // and the second succeeds once the master has its own back.
    EXPECT_EQ(notes.Calls("AddPlaceholder"), 2);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.at(0).Text(), L"spoken");
}

TEST_F(SlideTest, SettingNotesFailsWhenNoBodyPlaceholderCanBeMade)
{
    notes.items.clear();
    notesMaster.items.clear();
    // With the master's placeholder impossible to restore, the notes page cannot get one either.
    // SetNotesText then throws, so the caller learns that the text was not stored.
    notesMaster.Fail("AddPlaceholder");
    const std::wstring message = MessageOf([&] { CPptSlide::Create(slide)->SetNotesText(L"lost"); });
    EXPECT_EQ(message.rfind(L"can't find/create notes shape in file PptSlide.cpp at line ", 0), 0u)
        << std::string(message.begin(), message.end());
}

TEST_F(SlideTest, CustomLayoutNeedsPowerPoint2007AndIsAskedAgainAfterAFailure)
{
    application->SetVersion(L"11.0");
    boost::shared_ptr<CPptSlide> wrapper = CPptSlide::Create(slide);
    EXPECT_TRUE(IsFailureIn(MessageOf([&] { wrapper->GetCustomLayout(); }), L"PptSlide.cpp"));
    EXPECT_TRUE(IsFailureIn(MessageOf([&] { wrapper->GetCustomLayout(); }), L"PptSlide.cpp"));
    // Each refused read looks the name up again, so the failure is not kept and the same wrapper
    // can succeed after the version is raised.
    EXPECT_EQ(slide->Calls("GetIDsOfNames"), 2);

    application->SetVersion(L"12.0");
    slide->Layout().width = 640;
    boost::shared_ptr<CPptCustomLayout> layout = wrapper->GetCustomLayout();
    ASSERT_TRUE(layout);
    EXPECT_EQ(wrapper->GetCustomLayout(), layout);
    // The property itself is fetched once: the two earlier attempts ended at the name lookup, and
    // the last read is served from the kept layout.
    EXPECT_EQ(slide->Calls("CustomLayout"), 1);
    EXPECT_EQ(layout->GetWidth(), 640.0f);
}

TEST_F(SlideTest, TimeLineAndDesignNeedPowerPoint2002)
{
    application->SetVersion(L"9.0");
    boost::shared_ptr<CPptSlide> wrapper = CPptSlide::Create(slide);
    EXPECT_TRUE(IsFailureIn(MessageOf([&] { wrapper->GetTimeLine(); }), L"PptSlide.cpp"));
    EXPECT_TRUE(IsFailureIn(MessageOf([&] { wrapper->GetDesign(); }), L"PptSlide.cpp"));
    application->SetVersion(L"10.0");
    EXPECT_EQ(wrapper->GetTimeLine(), wrapper->GetTimeLine());
    // One call failed under version 9.0 and one succeeded under 10.0; the second read under 10.0
    // returns the kept wrapper.
    EXPECT_EQ(slide->Calls("get_TimeLine"), 2);
}

TEST_F(SlideTest, IdPresentationAndMasterShapesAreReadOnce)
{
    boost::shared_ptr<CPptSlide> wrapper = CPptSlide::Create(slide);
    EXPECT_EQ(wrapper->GetSlideID(), slide->SlideID());
    EXPECT_EQ(wrapper->GetSlideID(), slide->SlideID());
    EXPECT_EQ(slide->Calls("get_SlideID"), 1);
    EXPECT_EQ(wrapper->GetPresentation()->GetName(), presentation->Name());
    EXPECT_EQ(wrapper->GetPresentation(), wrapper->GetPresentation());
    // Set before the wrapper first reads the flag, so the 0 below is the slide's msoFalse.
    slide->displayMasterShapes = PowerPoint::msoFalse;
    EXPECT_EQ(wrapper->GetDisplayMasterShapes(), 0);
}

TEST_F(SlideTest, ExportFailureNamesTheTargetFile)
{
    // Refused before anything is written: the test touches no folder of the machine.
    slide->Fail("Export");
    const std::wstring message =
        MessageOf([&] { CPptSlide::Create(slide)->Export(L"Z:\\missing\\slide.png", L"png", 320, 240); });
    EXPECT_EQ(message.rfind(L"Failed to Export slide as Z:\\missing\\slide.png in file PptSlide.cpp at line ", 0), 0u)
        << std::string(message.begin(), message.end());
    // A failed export is not tried a second time.
    EXPECT_EQ(slide->Calls("Export"), 1);
}

} // namespace
} // namespace genswf::test
