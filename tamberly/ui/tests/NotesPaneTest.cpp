#include "DialogTestFixture.h"
#include "EditorFixture.h"

#include <tamberly_ui/NotesCtrl.h>

#include <libtamberly/Settings.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>

#include <win32/message.h>
#include <win32/window.h>

#include <memory>

namespace libtamberly {
namespace {

class NotesPaneTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        test::CEditorTest::SetUp();
        TakeOverThreeSlides();
        slides_ = Editor().GetPresentation()->GetSlides();
        slides_->GetSlide(0).SetNotes(L"Welcome everyone");
        slides_->GetSlide(1).SetNotes(L"Agenda\r\nthree points");
        ASSERT_TRUE(parent_.CreateEx(0, L"Static", L"Notes", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 160), nullptr, 0));
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
        notes_ = std::make_unique<CNotesCtrl>();
        ASSERT_TRUE(notes_->Create(style, CRect(0, 0, 240, 160), &parent_, 16));
    }
    void TearDown() override
    {
        notes_->DestroyWindow();
        notes_.reset();
        parent_.DestroyWindow();
        test::CEditorTest::TearDown();
    }
    std::wstring Text()
    {
        CString text;
        notes_->GetWindowText(text);
        return std::wstring(text.GetString(), static_cast<size_t>(text.GetLength()));
    }
    void MoveCursor(std::uint32_t time) { Editor().GetPresentationCursor().SetPosition(time); }
    /// Types at the end of the text as a user does.
    void Type(const std::wstring& text)
    {
        const LONG end = notes_->GetWindowTextLength();
        notes_->SetSel(end, end);
        for (wchar_t c : text)
            SendMessageW(*notes_, WM_CHAR, c, 1);
    }

    libpresentation::ISlides* slides_ = nullptr;
    CWnd parent_;
    // Goes before the editor it listens to.
    std::unique_ptr<CNotesCtrl> notes_;
};

TEST_F(NotesPaneTest, NotesEditedForSlideTwoStayOnSlideTwo)
{
    EXPECT_EQ(Text(), L"Welcome everyone");
    MoveCursor(15000);
    EXPECT_EQ(Text(), L"Agenda\r\nthree points") << "line ends as stored";
    Type(L", and questions");
    MoveCursor(18000); // within the slide: the typing stays
    EXPECT_EQ(Text(), L"Agenda\r\nthree points, and questions");
    tamberly_ui_testing::SavePicture(parent_, "notes-pane.png");
    MoveCursor(31000);
    MoveCursor(2000);
    EXPECT_EQ(slides_->GetSlide(1).GetNotes(), L"Agenda\r\nthree points, and questions");
    EXPECT_EQ(slides_->GetSlide(0).GetNotes(), L"Welcome everyone");
    EXPECT_EQ(slides_->GetSlide(2).GetNotes(), L"");
}

TEST_F(NotesPaneTest, WithThePaneHiddenNoSlidesNotesOverwriteAnother)
{
    MoveCursor(15000);
    Editor().GetSettings().SetShowNotes(false);
    MoveCursor(2000); // the hidden editor keeps slide 2's text
    EXPECT_EQ(Text(), L"Agenda\r\nthree points");
    Type(L"!");
    EXPECT_EQ(slides_->GetSlide(0).GetNotes(), L"Welcome everyone");
    EXPECT_EQ(slides_->GetSlide(1).GetNotes(), L"Agenda\r\nthree points!");
    Editor().GetSettings().SetShowNotes(true);
    notes_->Refresh();
    EXPECT_EQ(Text(), L"Welcome everyone") << "shown again, the editor holds the cursor's slide";
}

TEST_F(NotesPaneTest, FocusTurnsTheShortcutsOffAndShowingTextIsNoEdit)
{
    notes_->SetFocus();
    EXPECT_FALSE(Editor().GetSettings().GetAcceleratorsEnabled());
    parent_.SetFocus();
    EXPECT_TRUE(Editor().GetSettings().GetAcceleratorsEnabled());
    notes_->SetNotesText(L"shown, not typed");
    EXPECT_EQ(slides_->GetSlide(0).GetNotes(), L"Welcome everyone");
}

} // namespace
} // namespace libtamberly
