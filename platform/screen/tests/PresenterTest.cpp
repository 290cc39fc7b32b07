/*
 * Runs a presenter against a desktop through SDL and checks that the window layer and the desktop
 * agree in both directions. Most of the tests hold a ScopedPresenter and check that it is running;
 * those that need windows make them with a Recorder, which paints them and logs their messages.
 * Layer-side changes go in through ordinary window calls and are read back from the SDL window.
 * Desktop-side changes are pushed as SDL events and read back from the layer's window state or the
 * Recorder's log. Settle has to run between a change and its check, because both sides work
 * through queues.
 */
#include <screen/presenter.h>

#include "Recorder.h"
#include "cursor_shapes.h"

#include <win32/clipboard.h>
#include <win32/cursor.h>
#include <win32/message_loop.h>
#include <win32/metrics.h>
#include <win32/monitor.h>
#include <win32/presenter.h>
#include <win32/surface.h>
#include <win32/thread.h>
#include <win32_testing/scoped_environment.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

using screen::testing::Received;
using screen::testing::Recorder;
using win32_testing::ScopedEnvironment;

// A COLORREF holds red in its lowest byte, so kBlue is 0xFF0000 and kRed is 0x0000FF. DesktopPixel
// gives the opposite order, which is why the checks expect 0x0000FF where kBlue was painted.
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Null means that no desktop window stands for `window` at the moment. The tests use that to check
// that a hidden window is not shown.
SDL_Window* DesktopWindow(HWND window)
{
    const unsigned id = screen::DesktopWindowId(window);
    return id ? SDL_GetWindowFromID(id) : nullptr;
}

// The desktop window's pixel as 0xRRGGBB.
uint32_t DesktopPixel(SDL_Window* window, int x, int y)
{
    // Fetched anew on each call because SDL invalidates a window's surface when the window is
    // resized. The surface belongs to the window and must not be freed here.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    Uint32 value = 0;
    // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
    // width. The step of 4 assumes 32-bit pixels: with a pitch of 800, pixel (15, 25) starts at
    // byte 25 * 800 + 15 * 4 = 20060.
    std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

// Handling a desktop event can post new window messages, and these must be handled before a test
// looks at the result. So the message queue is drained again after each round in which
// PumpDesktopEvents reports work, until a round reports none.
void Settle()
{
    do
        win32::PumpUntilIdle();
    while (screen::PumpDesktopEvents());
}

// Queues the event as if the desktop had sent it. SDL's own window is not changed by this, so a
// test sees just what the layer makes of the report. SDL_PushEvent copies the event, so a local
// one is enough.
void PushWindowEvent(SDL_Window* window, Uint8 kind, int data1 = 0, int data2 = 0)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = kind;
    event.window.data1 = data1;
    event.window.data2 = data2;
    SDL_PushEvent(&event);
}

// Covers two separate reasons to refuse: neither display variable given, then a display named but
// the headless switch on. The checks after both blocks make sure that a refused start leaves no
// presenter registered.
TEST(PresenterTest, StartsOnlyWithADisplayAndWithoutTheHeadlessSwitch)
{
    {
        ScopedEnvironment display("DISPLAY", nullptr);
        ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
        EXPECT_FALSE(screen::StartPresenter());
    }
    {
        ScopedEnvironment display("DISPLAY", ":12345");
        ScopedEnvironment headless("WIN32_HEADLESS", "1");
        EXPECT_FALSE(screen::StartPresenter());
    }
    EXPECT_FALSE(screen::IsPresenterRunning());
    EXPECT_EQ(win32::GetPresenter(), nullptr);
}

TEST(PresenterTest, AVisibleTopLevelWindowIsShownWithItsTitlePlaceAndPixels)
{
    screen::ScopedPresenter presenter(true);
    ASSERT_TRUE(presenter.Running());
    Recorder recorder;
    // The rectangle is left, top, right, bottom, so the desktop window is expected at (100, 80)
    // with a size of 200 by 120.
    HWND frame = recorder.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, RECT{100, 80, 300, 200}, nullptr, kBlue,
                                 L"Narration \u00e9dition");
    recorder.Create(WS_CHILD | WS_VISIBLE, 0, RECT{10, 20, 60, 50}, frame, kRed);
    HWND hidden = recorder.Create(WS_OVERLAPPEDWINDOW, 0, RECT{0, 0, 50, 50}, nullptr, kRed);
    Settle();

    SDL_Window* shown = DesktopWindow(frame);
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(shown), "Narration \xc3\xa9"
                                            "dition");
    int x, y, width, height;
    SDL_GetWindowPosition(shown, &x, &y);
    SDL_GetWindowSize(shown, &width, &height);
    EXPECT_EQ((std::vector<int>{x, y, width, height}), (std::vector<int>{100, 80, 200, 120}));
    EXPECT_FALSE(SDL_GetWindowFlags(shown) & SDL_WINDOW_BORDERLESS);
    // (5, 5) lies outside the child, which covers x 10 to 60 and y 20 to 50, so the parent's blue
    // shows. (15, 25) lies inside it.
    EXPECT_EQ(DesktopPixel(shown, 5, 5), 0x0000FFu);
    EXPECT_EQ(DesktopPixel(shown, 15, 25), 0xFF0000u); // the child, composed over its parent
    EXPECT_EQ(DesktopWindow(hidden), nullptr);

    // Swaps which of the two windows is visible, to show that a desktop window comes and goes with
    // visibility and not just at creation.
    ShowWindow(frame, SW_HIDE);
    ShowWindow(hidden, SW_SHOW);
    Settle();
    EXPECT_EQ(DesktopWindow(frame), nullptr);
    EXPECT_NE(DesktopWindow(hidden), nullptr);
}

TEST(PresenterTest, PopupsAreBorderlessAndTheirMovesAndRenamesFollow)
{
    screen::ScopedPresenter presenter(true);
    ASSERT_TRUE(presenter.Running());
    Recorder recorder;
    HWND popup = recorder.Create(WS_POPUP | WS_VISIBLE, WS_EX_TOOLWINDOW, RECT{300, 300, 400, 330}, nullptr, kRed);
    Settle();
    SDL_Window* shown = DesktopWindow(popup);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(shown) & SDL_WINDOW_BORDERLESS);

    // SWP_NOZORDER makes the null insert-after handle be ignored, so just the place and size
    // change. `shown` is used again afterwards, so the same SDL window has to follow the change
    // and not be replaced by a new one.
    SetWindowPos(popup, nullptr, 320, 310, 150, 40, SWP_NOZORDER);
    SetWindowTextW(popup, L"tip");
    Settle();
    int x, y, width, height;
    SDL_GetWindowPosition(shown, &x, &y);
    SDL_GetWindowSize(shown, &width, &height);
    EXPECT_EQ((std::vector<int>{x, y, width, height}), (std::vector<int>{320, 310, 150, 40}));
    EXPECT_STREQ(SDL_GetWindowTitle(shown), "tip");
}

TEST(PresenterTest, OnlyThePaintedAreaIsCopiedToTheDesktop)
{
    screen::ScopedPresenter presenter(true);
    ASSERT_TRUE(presenter.Running());
    Recorder recorder;
    HWND frame = recorder.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, RECT{0, 0, 100, 100}, nullptr, kBlue);
    Settle();
    SDL_Window* shown = DesktopWindow(frame);
    ASSERT_NE(shown, nullptr);
    // A mark on the desktop window that only a copy of the whole window would wipe out.
    SDL_Surface* surface = SDL_GetWindowSurface(shown);
    // Written straight into the surface, so the layer knows nothing of it. It covers x and y from
    // 80 to 84, well away from the part that is repainted later.
    const SDL_Rect mark{80, 80, 5, 5};
    SDL_FillRect(surface, &mark, SDL_MapRGB(surface->format, 0, 255, 0));

    // Set after the first Settle, so the window is already blue from the Recorder's own painting.
    // Messages other than WM_PAINT return false and keep their usual handling.
    recorder.handler = [&](HWND, UINT message, WPARAM, LPARAM) {
        if (message != WM_PAINT)
            return false;
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(frame, &paint);
        HBRUSH red = CreateSolidBrush(kRed);
        FillRect(dc, &paint.rcPaint, red);
        DeleteObject(red);
        EndPaint(frame, &paint);
        return true;
    };
    // Each of the three pixels checked below proves something different: (15, 15) is inside this
    // part and turns red, (5, 5) is outside and stays blue, and (82, 82) is in the green mark,
    // which a copy of the whole window would have painted over.
    const RECT part{10, 10, 20, 20};
    InvalidateRect(frame, &part, FALSE);
    Settle();
    EXPECT_EQ(DesktopPixel(shown, 15, 15), 0xFF0000u);
    EXPECT_EQ(DesktopPixel(shown, 5, 5), 0x0000FFu);
    EXPECT_EQ(DesktopPixel(shown, 82, 82), 0x00FF00u);
}

TEST(PresenterTest, TheDesktopResizesMovesAndClosesTheWindowWithinItsLimits)
{
    screen::ScopedPresenter presenter(true);
    ASSERT_TRUE(presenter.Running());
    Recorder recorder;
    // Set before the window exists, so that each WM_GETMINMAXINFO it receives is answered with
    // this minimum.
    recorder.limits.ptMinTrackSize = POINT{150, 100};
    HWND frame = recorder.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, RECT{0, 0, 200, 150}, nullptr, kBlue);
    Settle();
    SDL_Window* shown = DesktopWindow(frame);
    ASSERT_NE(shown, nullptr);
    // Drops the messages from creation, so the WM_SIZE and WM_MOVE found below can come only from
    // the desktop's events.
    recorder.Clear();

    // Size and place arrive as separate events and must combine: left 40 plus width 260 gives
    // right 300, and top 30 plus height 180 gives bottom 210.
    PushWindowEvent(shown, SDL_WINDOWEVENT_SIZE_CHANGED, 260, 180);
    PushWindowEvent(shown, SDL_WINDOWEVENT_MOVED, 40, 30);
    Settle();
    RECT rect{};
    GetWindowRect(frame, &rect);
    EXPECT_EQ((std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}), (std::vector<LONG>{40, 30, 300, 210}));
    const auto sizes = recorder.Of({WM_SIZE});
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back().lParam, MAKELPARAM(260, 180));
    EXPECT_FALSE(recorder.Of({WM_MOVE}).empty());

    // 50 by 50 is below the minimum track size, so the layer's window has to stop at 150 by 100.
    PushWindowEvent(shown, SDL_WINDOWEVENT_SIZE_CHANGED, 50, 50);
    Settle();
    GetWindowRect(frame, &rect);
    EXPECT_EQ(rect.right - rect.left, 150);
    EXPECT_EQ(rect.bottom - rect.top, 100);

    // The Recorder swallows WM_CLOSE, so the window survives and can be tried again while
    // disabled. The log is not cleared in between, so a count that stays at 1 means that the
    // second request was not delivered.
    PushWindowEvent(shown, SDL_WINDOWEVENT_CLOSE);
    Settle();
    EXPECT_EQ(recorder.Of({WM_CLOSE}).size(), 1u);
    EnableWindow(frame, FALSE); // the owner of a modal dialog cannot be closed
    PushWindowEvent(shown, SDL_WINDOWEVENT_CLOSE);
    Settle();
    EXPECT_EQ(recorder.Of({WM_CLOSE}).size(), 1u);
}

// Maximising, restoring and minimising start at the desktop and are read from the layer. The last
// restore starts at the layer and is also read from the SDL window's flags.
TEST(PresenterTest, MaximisingAndMinimisingGoBothWays)
{
    screen::ScopedPresenter presenter(true);
    ASSERT_TRUE(presenter.Running());
    Recorder recorder;
    HWND frame = recorder.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, RECT{0, 0, 200, 150}, nullptr, kBlue);
    Settle();
    SDL_Window* shown = DesktopWindow(frame);
    ASSERT_NE(shown, nullptr);

    PushWindowEvent(shown, SDL_WINDOWEVENT_MAXIMIZED);
    Settle();
    EXPECT_TRUE(IsZoomed(frame));
    PushWindowEvent(shown, SDL_WINDOWEVENT_RESTORED);
    Settle();
    EXPECT_FALSE(IsZoomed(frame));

    PushWindowEvent(shown, SDL_WINDOWEVENT_MINIMIZED);
    Settle();
    EXPECT_TRUE(IsIconic(frame));
    ShowWindow(frame, SW_RESTORE);
    Settle();
    EXPECT_FALSE(IsIconic(frame));
    EXPECT_FALSE(SDL_GetWindowFlags(shown) & SDL_WINDOW_MINIMIZED);
}

TEST(PresenterTest, AMessagePostedFromAnotherThreadWakesTheWaitForDesktopEvents)
{
    screen::ScopedPresenter presenter(true);
    ASSERT_TRUE(presenter.Running());
    // Taken here because inside the lambda GetCurrentThreadId would name the posting thread.
    const DWORD self = GetCurrentThreadId();
    std::thread poster([self] {
        // The delay gives the main thread time to be blocked in GetMessageW, so the post has to
        // wake a wait that is already under way. A message already in the queue would not test
        // that.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        PostThreadMessageW(self, WM_USER + 7, 1, 2);
    });
    MSG message{};
    ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0)); // would wait forever without the wake
    poster.join();
    EXPECT_EQ(message.message, WM_USER + 7);
}

TEST(PresenterTest, TheDesktopShowsTheCursorTheLayerWasAskedForOrNone)
{
    const struct {
        LPCWSTR name;
        SDL_SystemCursor shape;
    } kCases[] = {
        {IDC_ARROW, SDL_SYSTEM_CURSOR_ARROW},   {IDC_IBEAM, SDL_SYSTEM_CURSOR_IBEAM},
        {IDC_SIZEWE, SDL_SYSTEM_CURSOR_SIZEWE}, {IDC_SIZENS, SDL_SYSTEM_CURSOR_SIZENS},
        {IDC_HAND, SDL_SYSTEM_CURSOR_HAND},     {IDC_WAIT, SDL_SYSTEM_CURSOR_WAIT},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(screen::CursorShapeFor(LoadCursorW(nullptr, c.name)), c.shape);
    // A cursor with its own picture, unlike the system ones above. It gets the arrow as its
    // fallback shape and a surface from CursorSurfaceFor, which returns null for the system arrow.
    const HCURSOR own = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(423));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(screen::CursorShapeFor(own), SDL_SYSTEM_CURSOR_ARROW) << "where the desktop cannot show a picture";
    int hotSpotX = -1, hotSpotY = -1;
    EXPECT_EQ(screen::CursorSurfaceFor(LoadCursorW(nullptr, IDC_ARROW), &hotSpotX, &hotSpotY), nullptr);
    SDL_Surface* picture = screen::CursorSurfaceFor(own, &hotSpotX, &hotSpotY);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 8);
    EXPECT_EQ(picture->h, 6);
    EXPECT_EQ(hotSpotX, 3);
    EXPECT_EQ(hotSpotY, 2);
    EXPECT_EQ(picture->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    // Pixel 1 in ARGB order is alpha 0x80 with full red, so this also checks that partial
    // transparency survives the conversion. The caller owns the surface and frees it.
    EXPECT_EQ(static_cast<const Uint32*>(picture->pixels)[1], 0x80FF0000u);
    SDL_FreeSurface(picture);

    screen::ScopedPresenter presenter(true);
    ASSERT_TRUE(presenter.Running());
    SetCursor(nullptr);
    Settle();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    SetCursor(LoadCursorW(nullptr, IDC_IBEAM));
    Settle();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    // Hides the cursor again, so that the visible state checked next must come from the picture
    // cursor and not be left over from the I-beam.
    SetCursor(nullptr);
    Settle();
    SetCursor(own);
    Settle();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST(PresenterTest, TheDisplaysSizeWorkAreaAndClipboardAreTheLayersWhileItRuns)
{
    // Values set before the presenter starts. The inner scope ends the presenter, and the last two
    // checks expect these values back, untouched by what was done while it ran.
    win32::SetScreenSize(1920, 1080);
    win32::SetClipboardText(L"kept in the process");
    {
        screen::ScopedPresenter presenter(true);
        ASSERT_TRUE(presenter.Running());
        SDL_Rect bounds{}, usable{};
        ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
        EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), bounds.w);
        EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), bounds.h);
        RECT workArea{};
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0));
        EXPECT_EQ(workArea.right - workArea.left, usable.w);

        win32::SetClipboardText(L"caf\u00e9");
        // SDL returns an allocated copy that the caller must release with SDL_free.
        char* desktop = SDL_GetClipboardText();
        EXPECT_STREQ(desktop, "caf\xc3\xa9");
        SDL_free(desktop);
        SDL_SetClipboardText("from the desktop");
        EXPECT_EQ(win32::GetClipboardText(), L"from the desktop");
    }
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(win32::GetClipboardText(), L"kept in the process");
}

} // namespace
