#pragma once

// The tooltip control ("tooltips_class32", one of the standard classes of the
// controls library): a topmost popup that shows the
// text of the tool under the pointer after the hover delay (TTDT_INITIAL, on
// the process's clock, so a test advances a virtual clock past it). Tools are
// rectangles of a window or whole windows (TTF_IDISHWND); the control learns
// where the pointer is from TTM_RELAYEVENT or, for TTF_SUBCLASS tools, from
// the tool window's own mouse messages. A text of LPSTR_TEXTCALLBACKW is asked
// for each time the tip shows (TTN_GETDISPINFOW to the tool's hwnd); before
// showing, the control sets its window text to the tip's text and sends
// TTN_SHOW, and a nonzero answer means the receiver placed the tip itself.
// Tracking tools (TTF_TRACK) show at TTM_TRACKPOSITION while TTM_TRACKACTIVATE
// holds them on. A button press, leaving the tool or the autopop delay hides
// the tip.

#include <win32/common_controls.h>
#include <win32/user_types.h>

inline const LPCWSTR TOOLTIPS_CLASSW = L"tooltips_class32";

constexpr DWORD TTS_ALWAYSTIP = 0x01;
constexpr DWORD TTS_NOPREFIX = 0x02;
constexpr DWORD TTS_BALLOON = 0x40;

constexpr UINT TTF_IDISHWND = 0x0001;
constexpr UINT TTF_CENTERTIP = 0x0002;
constexpr UINT TTF_SUBCLASS = 0x0010;
constexpr UINT TTF_TRACK = 0x0020;
constexpr UINT TTF_ABSOLUTE = 0x0080;
constexpr UINT TTF_TRANSPARENT = 0x0100;

constexpr WPARAM TTDT_AUTOMATIC = 0;
constexpr WPARAM TTDT_RESHOW = 1;
constexpr WPARAM TTDT_AUTOPOP = 2;
constexpr WPARAM TTDT_INITIAL = 3;

constexpr UINT TTM_ACTIVATE = 0x0401;
constexpr UINT TTM_SETDELAYTIME = 0x0403;
constexpr UINT TTM_RELAYEVENT = 0x0407;
constexpr UINT TTM_GETTOOLCOUNT = 0x040D;
constexpr UINT TTM_TRACKACTIVATE = 0x0411;
constexpr UINT TTM_TRACKPOSITION = 0x0412;
constexpr UINT TTM_GETDELAYTIME = 0x0415;
constexpr UINT TTM_SETMAXTIPWIDTH = 0x0418;
constexpr UINT TTM_GETMAXTIPWIDTH = 0x0419;
constexpr UINT TTM_POP = 0x041C;
constexpr UINT TTM_UPDATE = 0x041D;
constexpr UINT TTM_POPUP = 0x0422;
constexpr UINT TTM_ADDTOOLW = 0x0432;
constexpr UINT TTM_DELTOOLW = 0x0433;
constexpr UINT TTM_NEWTOOLRECTW = 0x0434;
constexpr UINT TTM_GETTOOLINFOW = 0x0435;
constexpr UINT TTM_SETTOOLINFOW = 0x0436;
constexpr UINT TTM_GETTEXTW = 0x0438;
constexpr UINT TTM_UPDATETIPTEXTW = 0x0439;
constexpr UINT TTM_GETCURRENTTOOLW = 0x043B;

constexpr UINT TTN_FIRST = 0u - 520u;
constexpr UINT TTN_GETDISPINFOW = TTN_FIRST - 10;
constexpr UINT TTN_SHOW = TTN_FIRST - 1;
constexpr UINT TTN_POP = TTN_FIRST - 2;
constexpr UINT TTN_NEEDTEXTW = TTN_GETDISPINFOW;

inline const LPWSTR LPSTR_TEXTCALLBACKW = reinterpret_cast<LPWSTR>(static_cast<LONG_PTR>(-1));

struct TTTOOLINFOW {
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;
    UINT_PTR uId;
    RECT rect;
    HINSTANCE hinst;
    LPWSTR lpszText;
    LPARAM lParam;
    void* lpReserved;
};
using TOOLINFOW = TTTOOLINFOW;
using TOOLINFO = TTTOOLINFOW;
using LPTOOLINFOW = TTTOOLINFOW*;

struct NMTTDISPINFOW {
    NMHDR hdr;
    LPWSTR lpszText;
    WCHAR szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
};
using LPNMTTDISPINFOW = NMTTDISPINFOW*;
