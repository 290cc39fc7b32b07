/*
 * Drives the buttons of dialog 100 with posted mouse and key messages and checks their state,
 * their notifications and what they paint. A Recorder collects each WM_COMMAND as an id and code
 * pair, and Count picks out one kind. Posted input takes effect only when Pump runs, so each check
 * of its result follows a pump. The recorder is a local that the dialog points to, so the dialog
 * is destroyed before the test returns.
 */
#include "ControlTestSupport.h"

#include <win32/button.h>
#include <win32/gdi.h>
#include <win32/gdi_surface.h>
#include <win32/message_loop.h>

#include <gtest/gtest.h>

using namespace controls_testing;

namespace {

int Count(const Recorder& recorder, int id, int code)
{
    int count = 0;
    // The comparison adds 1 for a command where both the id and the code match, so focus
    // notifications from the same button do not disturb the count.
    for (auto command : recorder.commands)
        count += command == std::make_pair(id, code);
    return count;
}

TEST(ButtonTest, ACheckBoxTogglesByClickAndBySpaceAndReportsEachClick)
{
    Recorder recorder;
    HWND dialog = MakeDialog(100, recorder);
    HWND box = GetDlgItem(dialog, 13);
    Click(box, 5, 5);
    Pump(dialog);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 13), BST_CHECKED);
    EXPECT_EQ(GetFocus(), box) << "a click focuses the button";
    Key(VK_SPACE);
    Pump(dialog);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 13), BST_UNCHECKED);
    EXPECT_EQ(Count(recorder, 13, BN_CLICKED), 2);
    // Setting the state from code does not notify.
    CheckDlgButton(dialog, 13, BST_CHECKED);
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
    EXPECT_EQ(Count(recorder, 13, BN_CLICKED), 2);
    DestroyWindow(dialog);
}

TEST(ButtonTest, APressReleasedOutsideIsNoClick)
{
    Recorder recorder;
    HWND dialog = MakeDialog(100, recorder);
    HWND ok = GetDlgItem(dialog, IDOK);
    PostMessageW(ok, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    Pump(dialog);
    // The capture brings the later move and release to the button even though x = 500 lies outside
    // it.
    EXPECT_EQ(GetCapture(), ok);
    EXPECT_TRUE(SendMessageW(ok, BM_GETSTATE, 0, 0) & BST_PUSHED);
    PostMessageW(ok, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(500, 5));
    PostMessageW(ok, WM_LBUTTONUP, 0, MAKELPARAM(500, 5));
    Pump(dialog);
    EXPECT_EQ(Count(recorder, IDOK, BN_CLICKED), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    Click(ok, 5, 5);
    Pump(dialog);
    EXPECT_EQ(Count(recorder, IDOK, BN_CLICKED), 1);
    // BM_CLICK clicks as the user does.
    SendMessageW(ok, BM_CLICK, 0, 0);
    EXPECT_EQ(Count(recorder, IDOK, BN_CLICKED), 2);
    DestroyWindow(dialog);
}

TEST(ButtonTest, AnOwnerDrawnButtonAsksItsParentToDrawAndReportsDoubleClicks)
{
    Recorder recorder;
    std::vector<DRAWITEMSTRUCT> draws;
    recorder.extra = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> INT_PTR {
        if (message != WM_DRAWITEM)
            return FALSE;
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // The structure is copied because the pointer in lParam is good only while the message is
        // handled. The copied hDC goes stale in the same way, which the CLR_INVALID check below
        // relies on.
        draws.push_back(*item);
        HBRUSH brush = CreateSolidBrush(RGB(255, 128, 0));
        FillRect(item->hDC, &item->rcItem, brush);
        DeleteObject(brush);
        // A non-zero answer stops RecordingProcedure from handling the message further.
        return TRUE;
    };
    HWND dialog = MakeDialog(100, recorder);
    ShowWindow(dialog, SW_SHOW);
    HWND button = GetDlgItem(dialog, 21);
    win32::PumpUntilIdle();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().CtlType, ODT_BUTTON);
    EXPECT_EQ(draws.back().CtlID, 21u);
    EXPECT_EQ(draws.back().hwndItem, button);
    EXPECT_EQ(draws.back().itemState & ODS_SELECTED, 0u);
    EXPECT_EQ(GetPixel(draws.back().hDC, 0, 0), CLR_INVALID) << "the paint DC is gone after painting";
    PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    Pump(dialog);
    // The press only invalidates the button; the new WM_DRAWITEM comes with the paint that this
    // second pump lets through.
    win32::PumpUntilIdle();
    EXPECT_TRUE(draws.back().itemState & ODS_SELECTED);
    EXPECT_TRUE(draws.back().itemState & ODS_FOCUS);
    PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // The double click message stands in for a second press, so it adds one BN_DOUBLECLICKED and
    // leaves BN_CLICKED at 1.
    PostMessageW(button, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    Pump(dialog);
    EXPECT_EQ(Count(recorder, 21, BN_CLICKED), 1);
    EXPECT_EQ(Count(recorder, 21, BN_DOUBLECLICKED), 1);
    DestroyWindow(dialog);
}

TEST(ButtonTest, AStockButtonPaintsIntoTheDeviceContextASubclassHandsIn)
{
    Recorder recorder;
    HWND dialog = MakeDialog(100, recorder);
    HWND ok = GetDlgItem(dialog, IDOK);
    RECT client{};
    GetClientRect(ok, &client);
    // Four bytes per pixel, matching the stride of client.right * 4 below. The DC draws into this
    // memory, so the vector must outlive it.
    std::vector<BYTE> pixels(static_cast<size_t>(client.right * client.bottom * 4));
    HDC memory = win32::CreatePixelsDC(pixels.data(), client.right, client.bottom, client.right * 4);
    SendMessageW(ok, WM_PAINT, reinterpret_cast<WPARAM>(memory), 0);
    // Seven pixels above the middle keeps the sample off the caption's text.
    EXPECT_EQ(GetPixel(memory, client.right / 2, client.bottom / 2 - 7), RGB(225, 225, 225)) << "the face";
    EXPECT_EQ(GetPixel(memory, client.right / 2, 0), RGB(0, 120, 215)) << "the default button's frame";
    DeleteDC(memory);
    DestroyWindow(dialog);
}

} // namespace
