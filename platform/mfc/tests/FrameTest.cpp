/*
 * Runs the document, view and frame machinery through a single-document template and checks the
 * order of calls. OnFileNew makes the template create the document, frame and view from their
 * runtime classes, and their overrides write to one shared log. Tests clear that log after setup
 * steps whose entries they don't want to compare. TearDown closes whatever document is still open
 * and takes the quit message.
 */
#include "TestApp.h"

#include <mfc/doc_template.h>
#include <mfc/document.h>
#include <mfc/frame_wnd.h>
#include <mfc/msg_map.h>
#include <mfc/view.h>

#include <win32/cursor.h>
#include <win32/icon.h>
#include <win32/input.h>
#include <win32/message_loop.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kFrameResource = 128;
constexpr UINT kDocumentCommand = 32101;

std::vector<std::string> events;
// The answer CanCloseFrame gives, so a test can refuse a close first and allow it later.
bool allowClose = true;

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    ~CTestDoc() override { events.push_back("document deleted"); }
    BOOL OnNewDocument() override
    {
        events.push_back("new document");
        return CDocument::OnNewDocument();
    }
    BOOL CanCloseFrame(CFrameWnd*) override
    {
        events.push_back("can close");
        return allowClose;
    }
    BOOL SaveModified() override
    {
        // Logged so that the closing test can show that this question is not asked on that path.
        events.push_back("save modified");
        return TRUE;
    }
    void OnDocumentCommand() { events.push_back("document command"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
ON_COMMAND(kDocumentCommand, &CTestDoc::OnDocumentCommand)
END_MESSAGE_MAP()

class CTestView : public CView {
    // The template creates the object from its runtime class, which needs dynamic creation and a
    // default constructor.
    DECLARE_DYNCREATE(CTestView)
public:
    void OnDraw(CDC*) override {}
    // Leaves out the base call, which would call OnUpdate and add an "update 0" entry to the log.
    void OnInitialUpdate() override { events.push_back("initial update"); }
    void OnUpdate(CView*, LPARAM hint, CObject*) override { events.push_back("update " + std::to_string(hint)); }
};
IMPLEMENT_DYNCREATE(CTestView, CView)

class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)
public:
    void OnUndo() { events.push_back("undo"); }
    void OnDestroy()
    {
        events.push_back("frame destroyed");
        CFrameWnd::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
ON_COMMAND(ID_EDIT_UNDO, &CTestFrame::OnUndo)
ON_WM_DESTROY()
END_MESSAGE_MAP()

class FrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        events.clear();
        allowClose = true;
        // The same resource id, 128, stands for the title string, the icon and the accelerator
        // table that the first test checks.
        app.AddDocTemplate(new CSingleDocTemplate(kFrameResource, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                                  RUNTIME_CLASS(CTestView)));
    }
    void TearDown() override
    {
        app.CloseAllDocuments(TRUE);
        mfc_testing::TakeQuit();
    }

    CFrameWnd* NewDocument()
    {
        app.OnFileNew();
        return static_cast<CFrameWnd*>(AfxGetMainWnd());
    }

    CWinApp app{L"Frame test"};
    mfc_testing::ScopedFilter filter{app};
};

TEST_F(FrameTest, TheTemplateMakesTheFrameWithItsTitleIconKeysAndAViewOverTheClientArea)
{
    CFrameWnd* frame = NewDocument();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CTestFrame)));
    CString title;
    frame->GetWindowText(title);
    // The title comes from the template's resource, not from the name "Frame test" given to the
    // application.
    EXPECT_EQ(title, L"Untitled - Narration Editor");

    wchar_t className[64];
    GetClassNameW(frame->m_hWnd, className, 64);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    ASSERT_TRUE(GetClassInfoExW(nullptr, className, &windowClass));
    EXPECT_NE(windowClass.hIcon, nullptr);
    EXPECT_EQ(windowClass.hIcon, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kFrameResource)));
    EXPECT_NE(frame->m_hAccelTable, nullptr);

    auto* view = dynamic_cast<CTestView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(frame->GetActiveDocument(), view->GetDocument());
    // Resized first, so that the comparison shows the view following the frame and not just its
    // size at creation.
    frame->SetWindowPos(nullptr, 0, 0, 500, 400, SWP_NOZORDER);
    CRect client, viewRect;
    frame->GetClientRect(&client);
    view->GetWindowRect(&viewRect);
    frame->ScreenToClient(&viewRect);
    EXPECT_EQ(viewRect, client);
    EXPECT_EQ(events, (std::vector<std::string>{"new document", "initial update"}));
}

TEST_F(FrameTest, TheAcceleratorTableTurnsKeysIntoCommandsOfTheFrame)
{
    CFrameWnd* frame = NewDocument();
    ASSERT_NE(frame, nullptr);
    events.clear();
    HWND focus = frame->GetActiveView()->m_hWnd;
    // Posted, not sent: accelerators are translated in the message loop, and a sent message would
    // go straight to the window procedure.
    PostMessageW(focus, WM_KEYDOWN, VK_CONTROL, 0);
    PostMessageW(focus, WM_KEYDOWN, 'Z', 0);
    PostMessageW(focus, WM_KEYUP, 'Z', 0);
    PostMessageW(focus, WM_KEYUP, VK_CONTROL, 0);
    PostMessageW(focus, WM_KEYDOWN, 'Z', 0); // without Ctrl: no command
    win32::PumpUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"undo"}));
}

TEST_F(FrameTest, CommandsGoThroughTheViewToTheDocument)
{
    CFrameWnd* frame = NewDocument();
    ASSERT_NE(frame, nullptr);
    events.clear();
    // The frame has no entry for this id, so the command has to be routed on until the document's
    // map handles it.
    frame->SendMessage(WM_COMMAND, kDocumentCommand, 0);
    // A null sender means no view is left out, so the one view logs the hint.
    frame->GetActiveDocument()->UpdateAllViews(nullptr, 1028);
    EXPECT_EQ(events, (std::vector<std::string>{"document command", "update 1028"}));
}

TEST_F(FrameTest, ClosingTheMainFrameAsksOnlyCanCloseFrameThenClosesTheDocumentAndEndsTheLoop)
{
    CFrameWnd* frame = NewDocument();
    ASSERT_NE(frame, nullptr);
    // Kept because the frame object deletes itself on closing. After that, the handle is what can
    // still be checked.
    HWND hwnd = frame->m_hWnd;

    allowClose = false;
    events.clear();
    frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(events, (std::vector<std::string>{"can close"}));

    allowClose = true;
    events.clear();
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    // The window goes before the document, and "save modified" is missing although the document
    // would have logged it.
    EXPECT_EQ(events, (std::vector<std::string>{"can close", "frame destroyed", "document deleted"}));
    EXPECT_TRUE(mfc_testing::TakeQuit());
}

TEST_F(FrameTest, ASecondNewDocumentRenewsTheOneDocumentInItsFrame)
{
    CFrameWnd* frame = NewDocument();
    CDocument* document = frame->GetActiveDocument();
    app.OnFileNew();
    EXPECT_EQ(AfxGetMainWnd(), frame);
    // A single-document template reuses its objects, so the log has a second "new document" but no
    // "document deleted" and no second "initial update".
    EXPECT_EQ(frame->GetActiveDocument(), document);
    EXPECT_EQ(events, (std::vector<std::string>{"new document", "initial update", "new document"}));
}

} // namespace
