#include "TestApp.h"

#include <mfc/cmd_ui.h>
#include <mfc/frame_wnd.h>
#include <mfc/msg_map.h>

#include <win32/common_controls.h>
#include <win32/message_loop.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kFrameCommand = 32001;
constexpr UINT kAppCommand = 32002;
constexpr UINT kUnhandled = 32003;
constexpr UINT kFirstRanged = 32010;
constexpr UINT kLastRanged = 32019;
constexpr UINT kProgress = WM_USER + 3;
constexpr UINT kStartModal = WM_USER + 100;
constexpr int kButtonId = 7;
constexpr UINT kNotifyCode = 0u - 900u;
const UINT kRelayout = RegisterWindowMessageW(L"ROUTING_TEST_RELAYOUT");

std::vector<std::string> calls;

class CRoutingApp : public CWinApp {
public:
    void OnAppCommand() { calls.push_back("app"); }
    void OnProgress(WPARAM wParam, LPARAM) { calls.push_back("progress " + std::to_string(wParam)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRoutingApp, CWinApp)
ON_COMMAND(kAppCommand, &CRoutingApp::OnAppCommand)
ON_THREAD_MESSAGE(kProgress, &CRoutingApp::OnProgress)
END_MESSAGE_MAP()

// A control that handles its own click (reflection) and leaves other codes to its parent.
class CReflectingButton : public CWnd {
public:
    void OnReflectedClick() { calls.push_back("button reflected"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingButton, CWnd)
ON_CONTROL_REFLECT(1, &CReflectingButton::OnReflectedClick)
END_MESSAGE_MAP()

class CRoutingFrame : public CFrameWnd {
public:
    bool enabled = true;
    bool inModal = false;
    void OnFrameCommand() { calls.push_back("frame"); }
    void OnRanged(UINT id) { calls.push_back("ranged " + std::to_string(id)); }
    void OnUpdateFrameCommand(CCmdUI* ui)
    {
        ui->Enable(enabled);
        ui->SetCheck(enabled ? 1 : 0);
    }
    void OnButtonNotify(NMHDR* header, LRESULT* result)
    {
        calls.push_back("notify " + std::to_string(header->idFrom));
        *result = 42;
    }
    void OnButtonControl() { calls.push_back("control code 1"); }
    LRESULT OnRelayout(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) + 1; }
    LRESULT OnStartModal(WPARAM, LPARAM)
    {
        // The thread message posted after this one must be served inside the modal loop.
        inModal = true;
        win32::RunModalLoop(nullptr, [] { return !calls.empty(); });
        inModal = false;
        PostQuitMessage(0);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRoutingFrame, CFrameWnd)
ON_COMMAND(kFrameCommand, &CRoutingFrame::OnFrameCommand)
ON_COMMAND_RANGE(kFirstRanged, kLastRanged, &CRoutingFrame::OnRanged)
ON_UPDATE_COMMAND_UI(kFrameCommand, &CRoutingFrame::OnUpdateFrameCommand)
ON_NOTIFY(kNotifyCode, kButtonId, &CRoutingFrame::OnButtonNotify)
ON_CONTROL(2, kButtonId, &CRoutingFrame::OnButtonControl)
ON_MESSAGE(kStartModal, &CRoutingFrame::OnStartModal)
ON_REGISTERED_MESSAGE(kRelayout, &CRoutingFrame::OnRelayout)
END_MESSAGE_MAP()

class CommandRoutingTest : public testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        frame = new CRoutingFrame;
        ASSERT_TRUE(frame->Create(nullptr, L"Routing", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        ASSERT_TRUE(button.Create(nullptr, L"Button", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 40), frame, kButtonId));
    }
    void TearDown() override
    {
        if (frame && IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        mfc_testing::TakeQuit();
    }

    LRESULT Click(WORD code) const
    {
        return button.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(kButtonId, code),
                                               reinterpret_cast<LPARAM>(button.m_hWnd));
    }

    CRoutingApp app;
    CRoutingFrame* frame = nullptr;
    CReflectingButton button;
};

TEST_F(CommandRoutingTest, ACommandFromAChildReachesTheFrameAndThenTheApplication)
{
    frame->SendMessage(WM_COMMAND, kFrameCommand, 0);
    frame->SendMessage(WM_COMMAND, kAppCommand, 0);
    frame->SendMessage(WM_COMMAND, kFirstRanged + 3, 0);
    const LRESULT unhandled = frame->SendMessage(WM_COMMAND, kUnhandled, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"frame", "app", "ranged 32013"}));
    EXPECT_EQ(unhandled, 0);
    EXPECT_EQ(frame->SendMessage(kRelayout, 41), 42); // a registered message reaches its entry
}

TEST_F(CommandRoutingTest, AControlSeesItsOwnNotificationFirstAndTheParentGetsTheRest)
{
    Click(1);
    Click(2);
    NMHDR header{button.m_hWnd, kButtonId, kNotifyCode};
    const LRESULT result = frame->SendMessage(WM_NOTIFY, kButtonId, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(calls, (std::vector<std::string>{"button reflected", "control code 1", "notify 7"}));
    EXPECT_EQ(result, 42);
}

TEST_F(CommandRoutingTest, UpdateHandlersEnableAndCheckAndItemsWithoutHandlersAreDisabled)
{
    struct Case {
        UINT id;
        bool frameEnabled;
        BOOL enabled;
        int check;
    } cases[] = {
        {kFrameCommand, true, TRUE, 1},
        {kFrameCommand, false, FALSE, 0},
        {kAppCommand, true, TRUE, 0}, // a command handler and no update handler
        {kUnhandled, true, FALSE, 0}, // no handler at all
    };
    for (const Case& c : cases) {
        frame->enabled = c.frameEnabled;
        CCmdUI ui;
        ui.m_nID = c.id;
        ui.DoUpdate(frame, TRUE);
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.id;
        EXPECT_EQ(ui.m_nCheck, c.check) << c.id;
    }
}

TEST_F(CommandRoutingTest, AThreadMessageIsServedInsideAModalLoop)
{
    frame->PostMessage(kStartModal);
    PostThreadMessageW(GetCurrentThreadId(), kProgress, 5, 0);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"progress 5"}));
}

TEST_F(CommandRoutingTest, MessagesOfAWindowMadeElsewhereGoThroughTheObjectOnceSubclassed)
{
    HWND plain = CreateWindowExW(0, AfxRegisterWndClass(0), L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                 nullptr);
    auto* subclassed = new CRoutingFrame;
    ASSERT_TRUE(subclassed->SubclassWindow(plain));
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), subclassed);
    SendMessageW(plain, WM_COMMAND, kFrameCommand, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"frame"}));
    DestroyWindow(plain); // the frame deletes itself after WM_NCDESTROY
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
}

} // namespace
