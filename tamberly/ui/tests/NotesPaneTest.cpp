/*
 * Checks that typed notes reach the slide they were written for, and how the pane around the
 * editor behaves in a main window. The first fixture puts a bare notes control in a popup: moving
 * the presentation cursor changes its text, keystrokes go in as WM_CHAR, and the result is read
 * back from the slides. The second docks a whole pane in a frame with an active view and a
 * document, to test the width limit, the modified flag and the close button.
 */
#include "DialogTestFixture.h"
#include "EditorFixture.h"

#include <tamberly_ui/NotesCtrl.h>
#include <tamberly_ui/NotesPane.h>

#include <libtamberly/Settings.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>

#include <mfc/document.h>
#include <mfc/frame_wnd.h>
#include <mfc/view.h>
#include <mfc/win_app.h>

#include <win32/message.h>
#include <win32/message_loop.h>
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
        // Stored before the control exists, because it shows the notes of the cursor's slide from
        // its creation on. The third slide gets none.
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
        // An empty selection at the end makes the characters that follow insert there and replace
        // nothing.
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
    // Moving on and then back to the first slide gives the control further chances to store the
    // typed text in the wrong place, so all three slides are checked afterwards.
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
    // The cursor is on slide 1 while the control still holds slide 2's text. The edit must go to
    // the slide the text came from; following the cursor would overwrite the first slide's notes.
    Type(L"!");
    EXPECT_EQ(slides_->GetSlide(0).GetNotes(), L"Welcome everyone");
    EXPECT_EQ(slides_->GetSlide(1).GetNotes(), L"Agenda\r\nthree points!");
    Editor().GetSettings().SetShowNotes(true);
    notes_->Refresh();
    EXPECT_EQ(Text(), L"Welcome everyone") << "shown again, the editor holds the cursor's slide";
}

TEST_F(NotesPaneTest, FocusTurnsTheShortcutsOffAndShowingTextIsNoEdit)
{
    // With the accelerators left on, shortcut keys could be taken away from the typing.
    notes_->SetFocus();
    EXPECT_FALSE(Editor().GetSettings().GetAcceleratorsEnabled());
    parent_.SetFocus();
    EXPECT_TRUE(Editor().GetSettings().GetAcceleratorsEnabled());
    // Text set by the program must not be stored; if it counted as an edit, it would replace the
    // notes of slide 1, where the cursor stands.
    notes_->SetNotesText(L"shown, not typed");
    EXPECT_EQ(slides_->GetSlide(0).GetNotes(), L"Welcome everyone");
}

} // namespace
} // namespace libtamberly

namespace libtamberly {
namespace {

// CView leaves OnDraw pure virtual, so even a view that draws nothing has to override it.
class CTestView : public CView {
public:
    void OnDraw(CDC*) override {}
};

// The pane in a main window 1000 pixels wide, whose active view shows a document.
class NotesDockingPaneTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        test::CEditorTest::SetUp();
        TakeOverThreeSlides();
        frame_ = new CFrameWnd; // deletes itself when destroyed
        ASSERT_TRUE(frame_->Create(nullptr, L"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1000, 500)));
        // Makes the frame the window that AfxGetMainWnd returns. TearDown clears the pointer
        // before the frame deletes itself, so it is not left dangling.
        app_.m_pMainWnd = frame_;
        auto* view = new CTestView; // deletes itself when destroyed
        document_.AddView(view);
        ASSERT_TRUE(view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame_, 100));
        frame_->SetActiveView(view);
        pane_ = std::make_unique<CNotesPane>();
        ASSERT_TRUE(pane_->Create(L"Notes", frame_, CRect(0, 0, 200, 400), TRUE, 5,
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_RIGHT));
    }
    void TearDown() override
    {
        pane_->DestroyWindow();
        pane_.reset();
        app_.m_pMainWnd = nullptr;
        frame_->DestroyWindow();
        // Messages still queued after the windows are destroyed are handled while the editor
        // exists.
        win32::PumpUntilIdle();
        test::CEditorTest::TearDown();
    }
    // Gives the pane's place in the frame's client coordinates, the same ones SetWindowPos takes
    // for a child, so the two can be compared directly.
    CRect PaneRect()
    {
        CRect rect;
        pane_->GetWindowRect(&rect);
        frame_->ScreenToClient(&rect);
        return rect;
    }

    CWinApp app_;
    CFrameWnd* frame_ = nullptr;
    CDocument document_;
    std::unique_ptr<CNotesPane> pane_;
};

TEST_F(NotesDockingPaneTest, ThePaneKeepsToFortyPercentOfTheMainWindow)
{
    CRect client;
    frame_->GetClientRect(&client);
    // The division rounds down: a client width of 984 would give 39360 / 100 = 393.
    const int limit = client.Width() * 40 / 100;
    // A width below the limit is kept as asked, in the settings and in the control inside the
    // pane.
    pane_->SetWindowPos(nullptr, 100, 0, 300, 400, SWP_NOZORDER);
    EXPECT_EQ(Editor().GetSettings().GetNotesPaneWidth(), 300);
    CRect notes;
    pane_->GetNotesCtrl().GetWindowRect(&notes);
    EXPECT_EQ(notes.Width(), 300);

    // Asks for 50 pixels too many. With a limit of 393 the request spans 100 to 543, and the pane
    // must end up from 150 to 543.
    pane_->SetWindowPos(nullptr, 100, 0, limit + 50, 400, SWP_NOZORDER);
    EXPECT_EQ(PaneRect(), CRect(100 + 50, 0, 100 + limit + 50, 400)) << "the left edge moves, the right stays";
    EXPECT_EQ(Editor().GetSettings().GetNotesPaneWidth(), limit);
}

TEST_F(NotesDockingPaneTest, AnEditMarksTheDocumentAndShowingDoesNot)
{
    pane_->Refresh();
    EXPECT_FALSE(document_.IsModified());
    CNotesCtrl& notes = pane_->GetNotesCtrl();
    // This fixture stores no notes, so one typed letter makes up the slide's whole text.
    notes.SetSel(0, 0);
    SendMessageW(notes, WM_CHAR, L'A', 1);
    EXPECT_TRUE(document_.IsModified());
    EXPECT_EQ(Editor().GetPresentation()->GetSlides()->GetSlide(0).GetNotes(), L"A");
}

TEST_F(NotesDockingPaneTest, TheCloseButtonTurnsTheNotesOff)
{
    CWnd* caption = pane_->GetCaptionWnd();
    ASSERT_NE(caption, nullptr);
    // The rectangle is used as relative to the caption, which receives both messages; a click
    // needs the press and the release inside the button.
    const CPoint button = pane_->GetCloseButtonRect().CenterPoint();
    SendMessageW(*caption, WM_LBUTTONDOWN, 1, MAKELPARAM(button.x, button.y));
    SendMessageW(*caption, WM_LBUTTONUP, 0, MAKELPARAM(button.x, button.y));
    EXPECT_FALSE(pane_->IsPaneVisible());
    EXPECT_FALSE(Editor().GetSettings().GetShowNotes());
}

} // namespace
} // namespace libtamberly
