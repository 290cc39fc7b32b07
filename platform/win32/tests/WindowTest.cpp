/*
 * Takes windows through creation, geometry, z-order, painting, focus, input and destruction. Most
 * tests create a window with a scripted handler, act on it and compare the messages or values the
 * handler noted. Creation, sizing and focus messages arrive during the call that causes them,
 * while posted messages wait for PumpUntilIdle; a paint waits too, unless UpdateWindow or
 * RDW_UPDATENOW forces it. Focus, key state, cursor, screen size and the list of top-level windows
 * are shared between tests, so a test has to clean up after itself. Handlers hold the test's
 * locals by reference, so their windows must be gone before the test returns.
 */
#include "TestWindows.h"

#include <win32/error.h>
#include <win32/event.h>
#include <win32/handle.h>
#include <win32/input.h>
#include <win32/message_loop.h>
#include <win32/metrics.h>
#include <win32/surface.h>
#include <win32/thread.h>
#include <win32/wait.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <string>
#include <thread>

namespace {

using testing_windows::Create;
using testing_windows::Recording;

// Drops the ignored messages but keeps the order and the repeats of the rest, so a test can
// compare an exact sequence without listing messages it is not about.
std::vector<UINT> Without(std::vector<UINT> messages, std::initializer_list<UINT> ignored)
{
    std::vector<UINT> kept;
    for (UINT message : messages)
        if (std::find(ignored.begin(), ignored.end(), message) == ignored.end())
            kept.push_back(message);
    return kept;
}

TEST(WindowTest, CreationAndDestructionSendTheirMessagesInOrder)
{
    // Both windows write to one log, each entry marked with its window, so the order between
    // parent and child can be checked as well.
    std::vector<std::pair<char, UINT>> log;
    auto logging = [&](char who) {
        // The mark is captured by value because it is a parameter that is gone once the outer
        // lambda returns; the log lives as long as the test.
        return [&log, who](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_NCCREATE || message == WM_CREATE || message == WM_SIZE || message == WM_MOVE ||
                message == WM_DESTROY || message == WM_NCDESTROY)
                log.emplace_back(who, message);
            return std::nullopt;
        };
    };
    HWND parent = Create(logging('p'), 0);
    HWND child = Create(logging('c'), WS_CHILD, parent);
    EXPECT_EQ(log, (std::vector<std::pair<char, UINT>>{{'p', WM_NCCREATE},
                                                       {'p', WM_CREATE},
                                                       {'p', WM_SIZE},
                                                       {'p', WM_MOVE},
                                                       {'c', WM_NCCREATE},
                                                       {'c', WM_CREATE},
                                                       {'c', WM_SIZE},
                                                       {'c', WM_MOVE}}));
    log.clear();
    EXPECT_TRUE(DestroyWindow(parent));
    // The parent hears WM_DESTROY while its child still exists, and WM_NCDESTROY only after the
    // child is completely gone.
    EXPECT_EQ(log, (std::vector<std::pair<char, UINT>>{
                       {'p', WM_DESTROY}, {'c', WM_DESTROY}, {'c', WM_NCDESTROY}, {'p', WM_NCDESTROY}}));
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(child));
}

TEST(WindowTest, CreateFailsWhenWmCreateRefusesOrTheClassIsUnknown)
{
    // Returning -1 from WM_CREATE refuses the window, so the caller gets null although the
    // procedure has already run.
    HWND refused = Create([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CREATE)
            return -1;
        return std::nullopt;
    });
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(CreateWindowExW(0, L"NoSuchClass", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
    // The class exists this time; creation fails because a child style is given without a parent.
    EXPECT_EQ(
        CreateWindowExW(0, testing_windows::ClassName(), L"", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
        nullptr);
}

LRESULT CALLBACK Doubling(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Global because a window procedure has no room for captures. It must hold the old procedure
// before the subclassed window receives its next message, since Doubling forwards everything to
// it.
WNDPROC previousProcedure = nullptr;

LRESULT CALLBACK Doubling(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The result of the old procedure is needed first, here 21, which is doubled to 42 for
    // WM_USER; other messages pass through unchanged.
    const LRESULT result = CallWindowProcW(previousProcedure, window, message, wParam, lParam);
    return message == WM_USER ? result * 2 : result;
}

TEST(WindowTest, SubclassingReplacesTheProcedureAndReturnsThePreviousOne)
{
    HWND window = Create([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER)
            return 21;
        return std::nullopt;
    });
    previousProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Doubling)));
    EXPECT_EQ(previousProcedure, testing_windows::ScriptedProcedure);
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 42);
    // Putting the old procedure back ends the doubling, so the next send gives the plain 21 again.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProcedure));
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 21);
    DestroyWindow(window);
}

TEST(WindowTest, ChildGeometryMapsThroughItsParents)
{
    // Child rectangles count from the client area of their parent. The middle window lands at 110,
    // 70 on the screen and the inner one at 115, 75; with a size of 50 by 40 its far corner is
    // 165, 115.
    HWND top = Create(nullptr, WS_VISIBLE, nullptr, RECT{100, 50, 500, 350});
    HWND middle = Create(nullptr, WS_CHILD | WS_VISIBLE, top, RECT{10, 20, 210, 220}, 7);
    HWND inner = Create(nullptr, WS_CHILD | WS_VISIBLE, middle, RECT{5, 5, 55, 45}, 8);
    RECT rect{};
    GetWindowRect(inner, &rect);
    EXPECT_EQ(rect.left, 115);
    EXPECT_EQ(rect.top, 75);
    EXPECT_EQ(rect.right, 165);
    EXPECT_EQ(rect.bottom, 115);
    GetClientRect(inner, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right, 50);
    EXPECT_EQ(rect.bottom, 40);
    POINT point{1, 2};
    ClientToScreen(inner, &point);
    EXPECT_EQ(point.x, 116);
    EXPECT_EQ(point.y, 77);
    // Back from screen to client coordinates of the top window: 116 - 100 is 16 and 77 - 50 is 27.
    ScreenToClient(top, &point);
    EXPECT_EQ(point.x, 16);
    EXPECT_EQ(point.y, 27);
    POINT points[] = {{0, 0}};
    // The return value packs the shift that was applied, x in the low word and y in the high one:
    // 10 + 5 is 15 and 20 + 5 is 25.
    const int offset = MapWindowPoints(inner, top, points, 1);
    EXPECT_EQ(points[0].x, 15);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(offset)), 15);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(offset)), 25);

    EXPECT_EQ(GetDlgItem(top, 7), middle);
    EXPECT_EQ(GetDlgCtrlID(inner), 8);
    EXPECT_EQ(GetParent(inner), middle);
    EXPECT_EQ(GetAncestor(inner, GA_ROOT), top);
    EXPECT_TRUE(IsChild(top, inner));
    EXPECT_FALSE(IsChild(inner, top));

    // Re-parenting keeps the numbers of the rectangle in the new frame.
    EXPECT_EQ(SetParent(inner, top), middle);
    // The 5 now counts from the top window instead of the middle one, so the left edge is 100 + 5.
    GetWindowRect(inner, &rect);
    EXPECT_EQ(rect.left, 105);
    DestroyWindow(top);
}

TEST(WindowTest, ZOrderPutsNewChildrenOnTopAndFollowsSetWindowPos)
{
    HWND parent = Create(nullptr);
    HWND first = Create(nullptr, WS_CHILD, parent);
    HWND second = Create(nullptr, WS_CHILD, parent);
    // GW_CHILD gives the child at the top of the order, which is the one created last; GW_HWNDNEXT
    // goes down from there.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), first);
    // The flags make the call ignore the zeros for position and size, so only the order changes.
    SetWindowPos(second, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetTopWindow(parent), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDLAST), second);

    // Top-level windows have one order in common, so the checks below rely on earlier tests having
    // left no topmost window behind.
    HWND ordinary = Create(nullptr);
    HWND topmost = Create(nullptr);
    SetWindowPos(topmost, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    HWND later = Create(nullptr);
    EXPECT_EQ(GetTopWindow(nullptr), topmost); // a new window stays below the topmost ones
    EXPECT_EQ(GetWindow(topmost, GW_HWNDNEXT), later);
    SetWindowPos(topmost, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(GetWindowLongW(topmost, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Destroying the parent takes its two children along, so they are not listed.
    for (HWND window : {parent, ordinary, topmost, later})
        DestroyWindow(window);
}

TEST(WindowTest, TextIsKeptAndReadableFromAnotherThread)
{
    // Called directly because Create gives an empty title. With no creation parameter there is no
    // handler, and DefWindowProc deals with the text.
    HWND window = CreateWindowExW(0, testing_windows::ClassName(), L"Timeline", 0, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    wchar_t text[16] = {};
    EXPECT_EQ(GetWindowTextW(window, text, 16), 8);
    EXPECT_STREQ(text, L"Timeline");
    SetWindowTextW(window, L"Narration");
    EXPECT_EQ(GetWindowTextLengthW(window), 9);
    // The size of 4 includes the terminator, so three characters fit and the text is cut to "Nar".
    EXPECT_EQ(GetWindowTextW(window, text, 4), 3);
    EXPECT_STREQ(text, L"Nar");
    // The owner is blocked in join and pumps no messages meanwhile, so reading the text must not
    // depend on the owner answering.
    std::thread([&] {
        wchar_t other[16] = {};
        EXPECT_EQ(GetWindowTextW(window, other, 16), 9);
        EXPECT_STREQ(other, L"Narration");
        EXPECT_FALSE(DestroyWindow(window)); // only the owner may
    }).join();
    DestroyWindow(window);
}

TEST(WindowTest, ShowMaximisedFillsTheScreenAndRestoreGoesBack)
{
    win32::SetScreenSize(800, 600);
    std::vector<WPARAM> sizes;
    HWND window = Create(
        [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_SIZE)
                sizes.push_back(wParam);
            return std::nullopt;
        },
        0, nullptr, RECT{10, 10, 110, 60});
    // Drops the WM_SIZE from creation, so the list holds only the sizes that ShowWindow causes.
    sizes.clear();
    // The result tells whether the window was visible before the call: FALSE here, as it was
    // created without WS_VISIBLE, and TRUE for the calls that follow.
    EXPECT_FALSE(ShowWindow(window, SW_SHOWMAXIMIZED));
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, 800);
    EXPECT_EQ(rect.bottom - rect.top, 600);
    EXPECT_TRUE(IsZoomed(window));
    EXPECT_TRUE(ShowWindow(window, SW_RESTORE));
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.right, 110);
    EXPECT_EQ(sizes, (std::vector<WPARAM>{SIZE_MAXIMIZED, SIZE_RESTORED}));
    EXPECT_TRUE(ShowWindow(window, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(window));
    DestroyWindow(window);
    // The screen size is shared, so 800 by 600 must not stay in force for later tests.
    win32::SetScreenSize(1920, 1080);
}

TEST(WindowTest, TopLevelSizesAreLimitedByWmGetMinMaxInfo)
{
    HWND window = Create([](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_GETMINMAXINFO)
            return std::nullopt;
        // The handler raises the minimum, so the 100 by 100 asked for below becomes 300 by 200.
        // The window has no frame, and its client area has the same size.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{300, 200};
        return 0;
    });
    MoveWindow(window, 0, 0, 100, 100, TRUE);
    RECT rect{};
    GetClientRect(window, &rect);
    EXPECT_EQ(rect.right, 300);
    EXPECT_EQ(rect.bottom, 200);
    DestroyWindow(window);
}

TEST(PaintTest, WmPaintComesAfterThePostedMessagesAndOnlyForVisibleWindows)
{
    std::vector<UINT> seen;
    // Created hidden, so the invalidation below must not lead to a WM_PAINT, while the posted
    // message still arrives.
    HWND window = Create(Recording(seen), 0);
    InvalidateRect(window, nullptr, FALSE);
    PostMessageW(window, WM_USER, 0, 0);
    win32::PumpUntilIdle();
    EXPECT_EQ(Without(seen, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}), std::vector<UINT>{WM_USER});
    seen.clear();
    // WM_SHOWWINDOW is sent within this call and so comes first in the log. The paint comes last
    // although the window needed it before the message was posted.
    ShowWindow(window, SW_SHOW);
    PostMessageW(window, WM_USER + 1, 0, 0);
    win32::PumpUntilIdle();
    // Painting validated the window, so nothing more comes.
    EXPECT_EQ(Without(seen, {WM_ERASEBKGND}), (std::vector<UINT>{WM_SHOWWINDOW, WM_USER + 1, WM_PAINT}));
    EXPECT_EQ(win32::PumpUntilIdle(), 0u);
    DestroyWindow(window);
}

TEST(PaintTest, BeginPaintGivesTheInvalidatedRectangleAndErasesWhenAsked)
{
    std::vector<RECT> painted;
    std::vector<BOOL> erased;
    int erasures = 0;
    HWND window = Create([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_ERASEBKGND) {
            // Returning nonzero tells BeginPaint that the background has been erased, so it does
            // not leave that to the painter.
            ++erasures;
            return 1;
        }
        if (message != WM_PAINT)
            return std::nullopt;
        PAINTSTRUCT paint{};
        BeginPaint(hwnd, &paint);
        painted.push_back(paint.rcPaint);
        erased.push_back(paint.fErase);
        EndPaint(hwnd, &paint);
        return 0;
    });
    // Gets the first paint of the new window out of the way, so the update area starts empty.
    win32::PumpUntilIdle();
    painted.clear();
    erasures = 0;
    const RECT a{10, 10, 20, 20}, b{30, 5, 40, 15};
    // The two areas merge into their bounding rectangle, from 10, 5 to 40, 20. One call asking for
    // an erase is enough for the whole update, and it erases once.
    InvalidateRect(window, &a, FALSE);
    InvalidateRect(window, &b, TRUE);
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
    UpdateWindow(window); // paints at once, without the loop
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].left, 10);
    EXPECT_EQ(painted[0].top, 5);
    EXPECT_EQ(painted[0].right, 40);
    EXPECT_EQ(painted[0].bottom, 20);
    EXPECT_EQ(erasures, 1);
    EXPECT_FALSE(erased[0]); // the erase handler did it
    // BeginPaint and EndPaint have validated the window, so nothing is left to paint.
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(painted.size(), 2u);
    DestroyWindow(window);
}

TEST(PaintTest, InvalidatingAParentReachesChildrenUnlessItClipsThem)
{
    std::vector<UINT> childMessages;
    HWND parent = Create(nullptr);
    HWND child = Create(Recording(childMessages), WS_CHILD | WS_VISIBLE, parent, RECT{0, 0, 10, 10});
    // The new windows need painting anyway; pumping first makes sure that an update area seen on
    // the child comes from the parent's invalidation.
    win32::PumpUntilIdle();
    RECT update{};
    InvalidateRect(parent, nullptr, FALSE);
    EXPECT_TRUE(GetUpdateRect(child, &update, FALSE));
    win32::PumpUntilIdle();
    // With WS_CLIPCHILDREN the parent's area no longer includes its children, so the same call now
    // leaves the child alone.
    SetWindowLongW(parent, GWL_STYLE, static_cast<LONG>(GetWindowLongW(parent, GWL_STYLE) | WS_CLIPCHILDREN));
    InvalidateRect(parent, nullptr, FALSE);
    EXPECT_FALSE(GetUpdateRect(child, &update, FALSE));
    DestroyWindow(parent);
}

// Reads a PNG back as BGRA.
std::vector<BYTE> ReadPng(const std::string& path, int& width, int& height)
{
    // libpng's simplified interface needs the version set before the first call. On a file that
    // cannot be read the result is empty and the width and height are left untouched.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // The format has to be chosen before the buffer is sized, because PNG_IMAGE_SIZE depends on
    // it: four bytes a pixel here.
    image.format = PNG_FORMAT_BGRA;
    std::vector<BYTE> pixels(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

void Fill(HWND window, uint32_t bgra)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    win32::SurfaceView surface;
    RECT clip{};
    // A failed ASSERT leaves only this function, not the test that called it, which is also why
    // the function returns void.
    ASSERT_TRUE(win32::GetDCSurface(dc, &surface, &clip, nullptr));
    // The right and bottom edges are exclusive. Rows are found through the stride, which need not
    // equal the width times four.
    for (int y = clip.top; y < clip.bottom; ++y)
        for (int x = clip.left; x < clip.right; ++x)
            std::memcpy(surface.pixels + y * surface.stride + x * 4, &bgra, 4);
    EndPaint(window, &paint);
}

TEST(PaintTest, WindowsPaintIntoTheirSurfacesAndSaveWithTheirChildren)
{
    auto filling = [](uint32_t colour) {
        return [colour](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_PAINT)
                return std::nullopt;
            Fill(window, colour);
            return 0;
        };
    };
    HWND parent = Create(filling(0xFF0000FF), WS_VISIBLE, nullptr, RECT{0, 0, 8, 6}); // red
    // Covers columns 2 to 4 and rows 1 to 2 of the parent, hence the surface of 3 by 2.
    HWND child = Create(filling(0xFF00FF00), WS_CHILD | WS_VISIBLE, parent, RECT{2, 1, 5, 3}); // green
    win32::PumpUntilIdle();
    const win32::SurfaceView surface = win32::GetWindowSurface(child);
    EXPECT_EQ(surface.width, 3);
    EXPECT_EQ(surface.height, 2);

    const win32_testing::ScratchFolder folder;
    const std::string path = folder.LinuxPath() + "/window.png";
    ASSERT_TRUE(win32::SaveWindowSurfacePng(parent, path.c_str()));
    int width = 0, height = 0;
    const std::vector<BYTE> pixels = ReadPng(path, width, height);
    ASSERT_EQ(width, 8);
    ASSERT_EQ(height, 6);
    auto at = [&](int x, int y) {
        uint32_t value;
        // Copied out the same way as Fill copies in, so the values can be compared directly. Pixel
        // 2, 1 starts at byte (1 * 8 + 2) * 4, which is 40.
        std::memcpy(&value, &pixels[static_cast<size_t>((y * width + x) * 4)], 4);
        return value;
    };
    EXPECT_EQ(at(0, 0), 0xFF0000FFu);
    EXPECT_EQ(at(2, 1), 0xFF00FF00u);
    // The child's last pixel; the next one to the right belongs to the parent again, so an edge
    // that is off by one would show.
    EXPECT_EQ(at(4, 2), 0xFF00FF00u);
    EXPECT_EQ(at(5, 2), 0xFF0000FFu);
    DestroyWindow(parent);
}

TEST(FocusTest, FocusCaptureAndEnablingSendTheirMessages)
{
    std::vector<std::pair<UINT, WPARAM>> firstLog, secondLog;
    auto logging = [](std::vector<std::pair<UINT, WPARAM>>& log) {
        // Capturing the reference parameter by reference binds to the caller's vector, which stays
        // valid after this lambda returns.
        return [&log](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_SETFOCUS || message == WM_KILLFOCUS || message == WM_ENABLE ||
                message == WM_CAPTURECHANGED)
                log.emplace_back(message, wParam);
            return std::nullopt;
        };
    };
    HWND first = Create(logging(firstLog));
    HWND second = Create(logging(secondLog));
    // Null means no window had the focus before, so this relies on earlier tests having destroyed
    // theirs.
    EXPECT_EQ(SetFocus(first), nullptr);
    EXPECT_EQ(SetFocus(second), first);
    EXPECT_EQ(GetFocus(), second);
    // The parameter names the other window: the one that gains the focus for WM_KILLFOCUS, the one
    // that loses it for WM_SETFOCUS, or 0 if there is none.
    EXPECT_EQ(firstLog, (std::vector<std::pair<UINT, WPARAM>>{{WM_SETFOCUS, 0},
                                                              {WM_KILLFOCUS, reinterpret_cast<WPARAM>(second)}}));
    EXPECT_EQ(secondLog, (std::vector<std::pair<UINT, WPARAM>>{{WM_SETFOCUS, reinterpret_cast<WPARAM>(first)}}));
    secondLog.clear();
    // Returns whether the window was disabled before, so FALSE now and TRUE the second time.
    // Disabling the focused window also takes its focus away, and WM_KILLFOCUS comes before
    // WM_ENABLE.
    EXPECT_FALSE(EnableWindow(second, FALSE));
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_TRUE(EnableWindow(second, FALSE)); // already disabled: no message
    EXPECT_EQ(secondLog, (std::vector<std::pair<UINT, WPARAM>>{{WM_KILLFOCUS, 0}, {WM_ENABLE, FALSE}}));

    firstLog.clear();
    SetCapture(first);
    // Taking the capture over notifies the window that loses it. The later release concerns the
    // second window, so the first one's log stays at one entry.
    SetCapture(second);
    EXPECT_EQ(GetCapture(), second);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    ASSERT_EQ(firstLog.size(), 1u);
    EXPECT_EQ(firstLog[0].first, WM_CAPTURECHANGED);
    DestroyWindow(first);
    DestroyWindow(second);
}

TEST(InputTest, KeyAndMouseStateFollowTheMessagesAsTheyLeaveTheQueue)
{
    HWND window = Create(nullptr, WS_VISIBLE, nullptr, RECT{100, 100, 200, 200});
    // The low bit flips with a press and outlasts the test, so the starting value is read instead
    // of assumed to be 0.
    const int toggled = GetKeyState(VK_CONTROL) & 1;
    PostMessageW(window, WM_KEYDOWN, VK_CONTROL, 0);
    // The point is in client coordinates; with the window at 100, 100 the cursor ends up at 105,
    // 106 on the screen.
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000); // posting alone changes nothing
    win32::PumpUntilIdle();
    EXPECT_TRUE(GetKeyState(VK_CONTROL) & 0x8000);
    EXPECT_TRUE(GetKeyState(VK_LBUTTON) & 0x8000);
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 105);
    EXPECT_EQ(cursor.y, 106);
    PostMessageW(window, WM_KEYUP, VK_CONTROL, 0);
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
    win32::PumpUntilIdle();
    EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000);
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 1, toggled ^ 1); // toggled by the one press
    EXPECT_FALSE(GetKeyState(VK_LBUTTON) & 0x8000);
    DestroyWindow(window);
}

TEST(InputTest, TrackMouseEventPostsOneLeaveWhenTheCursorGoesElsewhere)
{
    int leaves = 0;
    auto tracking = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_MOUSEMOVE) {
            // Asked for again on each move, yet two moves in a row must still lead to a single
            // leave message.
            TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
            TrackMouseEvent(&track);
        }
        if (message == WM_MOUSELEAVE)
            ++leaves;
        return std::nullopt;
    };
    HWND left = Create(tracking, WS_VISIBLE, nullptr, RECT{0, 0, 50, 50});
    HWND right = Create(nullptr, WS_VISIBLE, nullptr, RECT{50, 0, 100, 50});
    PostMessageW(left, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    PostMessageW(left, WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
    win32::PumpUntilIdle();
    EXPECT_EQ(leaves, 0);
    // This point is 60, 10 on the screen, outside the left window, so the leave falls due there.
    PostMessageW(right, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    win32::PumpUntilIdle();
    EXPECT_EQ(leaves, 1);
    // A leave ends the tracking, so the cursor has to come back and the handler has to ask again
    // before a second one can arrive.
    PostMessageW(left, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    win32::PumpUntilIdle();
    // This point lies outside both windows, so the leave must come even though no other window
    // receives the cursor.
    SetCursorPos(500, 500);
    win32::PumpUntilIdle();
    EXPECT_EQ(leaves, 2);
    DestroyWindow(left);
    DestroyWindow(right);
}

TEST(WindowTest, WindowsOfAThreadThatEndsAreDestroyedWithIt)
{
    HWND window = nullptr;
    std::vector<UINT> seen;
    // The log is declared outside the thread because it still receives messages while the thread's
    // windows are destroyed. That is finished once join returns, so it can then be read without a
    // lock.
    std::thread([&] { window = Create(Recording(seen)); }).join();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(seen.back(), WM_NCDESTROY);
}

} // namespace
