#pragma once

// A main window with a ribbon as the application makes it: the identifier
// manager over 40000 to 50000 and one road from those commands to the
// controls' events. Other commands go to `onCommand`.

#include <libribbon/ControlsIdentifierManagerImpl.h>
#include <libribbon/Ribbon.h>
#include <libribbon/RibbonButton.h>

#include <mfc/frame_wnd_ex.h>
#include <mfc/msg_map.h>
#include <mfc/win_app.h>

#include <win32/input.h>
#include <win32/message_loop.h>

#include <gtest/gtest.h>

#include <functional>

namespace libribbon::testing {

using Manager = CControlsIdentifierManagerImpl<IControlsIdentifierManager>;

/// The class-library element of a control seen through its kind interface
/// Control, as the element class E (null when it is not one).
template <class E, class Control>
E* ElementOf(Control* control)
{
    auto* internal = dynamic_cast<IControlEx<Control>*>(control);
    return internal ? dynamic_cast<E*>(internal->GetMfcElement()) : nullptr;
}

/// The main window's road for ribbon commands: ids 40000 to 50000 fire the
/// named control's event.
class CRibbonFrame : public CFrameWndEx {
public:
    CRibbon ribbon{115, 114};
    Manager ids{40000, 50000};
    std::function<void(UINT)> onCommand;

    int OnCreate(LPCREATESTRUCTW create)
    {
        if (CFrameWndEx::OnCreate(create) == -1 || !ribbon.Create(this))
            return -1;
        ribbon.SetIdentifierManager(&ids);
        return 0;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const UINT id = LOWORD(wParam);
        if (id >= 40000 && id <= 50000) {
            ribbon.FireControlEvent(ids.GetName(id));
            return TRUE;
        }
        if (onCommand) {
            onCommand(id);
            return TRUE;
        }
        return CFrameWndEx::OnCommand(wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

class RibbonFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new CRibbonFrame;
        ASSERT_TRUE(frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 300)));
        app.m_pMainWnd = frame;
        home = frame->ribbon.GetTabs()->AddTab(L"Home", L"", -1, false);
        panel = home->GetPanels()->AddPanel(L"Recording", 0, -1);
    }
    void TearDown() override
    {
        app.m_pMainWnd->DestroyWindow();
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    /// A click as a user makes it, on the element's place in the bar.
    void Click(IRibbonControl* control)
    {
        win32::PumpUntilIdle();
        auto* element = dynamic_cast<IRibbonButtonEx*>(control)->GetMfcElement();
        ClickAt(element->GetRect().CenterPoint());
    }
    /// A press and release at a point of the bar (after its layout settled).
    void ClickAt(CPoint at)
    {
        win32::PumpUntilIdle();
        HWND bar = frame->ribbon.GetMfcRibbonBar()->m_hWnd;
        SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    /// The update pass of a frame without update handlers.
    void UpdatePass() { frame->ribbon.GetMfcRibbonBar()->UpdateCmdUI(frame, TRUE); }

    CWinAppEx app;
    CRibbonFrame* frame = nullptr;
    IRibbonTab* home = nullptr;
    IRibbonTabPanel* panel = nullptr;
};

} // namespace libribbon::testing
