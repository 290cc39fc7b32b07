#include <win32/tooltip.h>

#include "standard_classes.h"

#include <win32/cursor.h>
#include <win32/gdi.h>
#include <win32/input.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/timer.h>
#include <win32/window.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kPopTimer = 2;
constexpr int kMargin = 4;

struct Tool {
    UINT flags = 0;
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    RECT rect{};
    bool callback = false;
    std::wstring text;
    LPARAM lParam = 0;
};

// Everything one tooltip window knows; touched on its own thread only.
struct Tooltip {
    std::vector<Tool> tools;
    bool active = true;
    int current = -1; // the tool under the pointer (or being tracked)
    bool shown = false;
    bool tracking = false;
    POINT trackPosition{};
    int maxWidth = -1;
    UINT initialDelay = 500;
    UINT autopopDelay = 5000;
};

// Per process: the tooltips, and the tool windows a TTF_SUBCLASS tool subclassed.
struct State {
    std::mutex lock;
    std::map<HWND, std::shared_ptr<Tooltip>> tooltips;
    struct Subclass {
        WNDPROC original;
        std::vector<HWND> tooltips;
    };
    std::map<HWND, Subclass> subclassed;
};

State& S()
{
    static auto* state = new State;
    return *state;
}

std::shared_ptr<Tooltip> Find(HWND hwnd)
{
    std::lock_guard<std::mutex> guard(S().lock);
    auto found = S().tooltips.find(hwnd);
    return found == S().tooltips.end() ? nullptr : found->second;
}

bool SameTool(const Tool& tool, HWND hwnd, UINT_PTR id)
{
    return tool.hwnd == hwnd && tool.id == id;
}

int IndexOf(const Tooltip& tip, const TTTOOLINFOW* info)
{
    if (!info)
        return -1;
    for (size_t i = 0; i < tip.tools.size(); ++i)
        if (SameTool(tip.tools[i], info->hwnd, info->uId))
            return static_cast<int>(i);
    return -1;
}

void StoreText(Tool& tool, LPCWSTR text)
{
    tool.callback = text == LPSTR_TEXTCALLBACKW;
    tool.text = tool.callback || !text || IS_INTRESOURCE(text) ? L"" : text;
}

LRESULT CALLBACK SubclassProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

void Subclass(HWND tooltip, HWND tool)
{
    std::lock_guard<std::mutex> guard(S().lock);
    auto [entry, added] = S().subclassed.try_emplace(tool);
    if (added) {
        entry->second.original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(tool, GWLP_WNDPROC));
        SetWindowLongPtrW(tool, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProcedure));
    }
    if (std::find(entry->second.tooltips.begin(), entry->second.tooltips.end(), tooltip) ==
        entry->second.tooltips.end())
        entry->second.tooltips.push_back(tooltip);
}

// The tool under `point` (client coordinates of `over`), or -1.
int HitTest(const Tooltip& tip, HWND over, POINT point)
{
    for (size_t i = 0; i < tip.tools.size(); ++i) {
        const Tool& tool = tip.tools[i];
        if (tool.flags & TTF_TRACK)
            continue;
        if (tool.flags & TTF_IDISHWND) {
            if (reinterpret_cast<HWND>(tool.id) == over)
                return static_cast<int>(i);
            continue;
        }
        if (tool.hwnd != over)
            continue;
        if (PtInRect(&tool.rect, point))
            return static_cast<int>(i);
    }
    return -1;
}

std::wstring TipText(HWND tooltip, const Tool& tool)
{
    if (!tool.callback)
        return tool.text;
    NMTTDISPINFOW info{};
    info.hdr = NMHDR{tooltip, tool.id, TTN_GETDISPINFOW};
    info.uFlags = tool.flags;
    info.lParam = tool.lParam;
    SendMessageW(tool.hwnd, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&info));
    if (!info.lpszText)
        return info.szText;
    if (IS_INTRESOURCE(info.lpszText))
        return L"";
    return info.lpszText;
}

SIZE MeasureText(HWND tooltip, const std::wstring& text, int maxWidth)
{
    HDC dc = GetDC(tooltip);
    RECT rect{0, 0, maxWidth > 0 ? maxWidth : 10000, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_NOPREFIX | (maxWidth > 0 ? DT_WORDBREAK : 0));
    ReleaseDC(tooltip, dc);
    return SIZE{rect.right - rect.left + 2 * kMargin, rect.bottom - rect.top + 2 * kMargin};
}

void Hide(HWND hwnd, Tooltip& tip)
{
    KillTimer(hwnd, kShowTimer);
    KillTimer(hwnd, kPopTimer);
    if (!tip.shown)
        return;
    tip.shown = false;
    ShowWindow(hwnd, SW_HIDE);
    if (tip.current >= 0 && tip.current < static_cast<int>(tip.tools.size())) {
        const Tool& tool = tip.tools[static_cast<size_t>(tip.current)];
        NMHDR header{hwnd, tool.id, TTN_POP};
        SendMessageW(tool.hwnd, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&header));
    }
}

void Show(HWND hwnd, const std::shared_ptr<Tooltip>& tip)
{
    if (tip->current < 0 || tip->current >= static_cast<int>(tip->tools.size()))
        return;
    const Tool tool = tip->tools[static_cast<size_t>(tip->current)];
    const std::wstring text = TipText(hwnd, tool);
    if (text.empty())
        return;
    SetWindowTextW(hwnd, text.c_str());
    const SIZE size = MeasureText(hwnd, text, tip->maxWidth);
    POINT at{};
    if (tip->tracking) {
        at = tip->trackPosition;
    } else {
        GetCursorPos(&at);
        at.y += GetSystemMetrics(SM_CYCURSOR) / 2 + 4;
    }
    SetWindowPos(hwnd, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_NOACTIVATE);
    NMHDR header{hwnd, tool.id, TTN_SHOW};
    SendMessageW(tool.hwnd, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&header));
    // The answer to TTN_SHOW may have moved the tip; either way it shows now.
    tip->shown = true;
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(hwnd, nullptr, TRUE);
    if (!tip->tracking)
        SetTimer(hwnd, kPopTimer, tip->autopopDelay, nullptr);
}

// A mouse message of a tool window, relayed or seen through the subclass.
void Relay(HWND hwnd, const std::shared_ptr<Tooltip>& tip, const MSG& message)
{
    if (tip->tracking)
        return;
    switch (message.message) {
    case WM_MOUSEMOVE: {
        const int tool =
            tip->active ? HitTest(*tip, message.hwnd, POINT{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)})
                        : -1;
        if (tool == tip->current)
            return;
        Hide(hwnd, *tip);
        tip->current = tool;
        if (tool >= 0)
            SetTimer(hwnd, kShowTimer, tip->initialDelay, nullptr);
        return;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSELEAVE:
        Hide(hwnd, *tip);
        tip->current = -1;
        return;
    default:
        return;
    }
}

LRESULT CALLBACK SubclassProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC original = nullptr;
    std::vector<HWND> tooltips;
    {
        std::lock_guard<std::mutex> guard(S().lock);
        auto found = S().subclassed.find(hwnd);
        if (found == S().subclassed.end())
            return DefWindowProcW(hwnd, message, wParam, lParam);
        original = found->second.original;
        tooltips = found->second.tooltips;
        if (message == WM_NCDESTROY)
            S().subclassed.erase(found);
    }
    if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSELEAVE) {
        const MSG relayed{hwnd, message, wParam, lParam, 0, {}};
        for (HWND tooltip : tooltips)
            if (auto tip = Find(tooltip))
                Relay(tooltip, tip, relayed);
    }
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    return CallWindowProcW(original, hwnd, message, wParam, lParam);
}

void Paint(HWND hwnd, const Tooltip& tip)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH fill = CreateSolidBrush(RGB(255, 255, 225));
    HBRUSH border = CreateSolidBrush(RGB(118, 118, 118));
    FillRect(dc, &client, fill);
    FrameRect(dc, &client, border);
    DeleteObject(fill);
    DeleteObject(border);
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    RECT inside = client;
    InflateRect(&inside, -kMargin, -kMargin);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextW(dc, text.c_str(), length, &inside, DT_NOPREFIX | (tip.maxWidth > 0 ? DT_WORDBREAK : 0));
    EndPaint(hwnd, &paint);
}

} // namespace

namespace win32::controls {

LRESULT CALLBACK TooltipProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        std::lock_guard<std::mutex> guard(S().lock);
        S().tooltips[hwnd] = std::make_shared<Tooltip>();
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    std::shared_ptr<Tooltip> tip = Find(hwnd);
    if (!tip)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
    switch (message) {
    case WM_NCDESTROY: {
        std::lock_guard<std::mutex> guard(S().lock);
        S().tooltips.erase(hwnd);
        for (auto& entry : S().subclassed) {
            auto& list = entry.second.tooltips;
            list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_PAINT:
        Paint(hwnd, *tip);
        return 0;
    case WM_TIMER:
        KillTimer(hwnd, wParam);
        if (wParam == kShowTimer && tip->active)
            Show(hwnd, tip);
        else if (wParam == kPopTimer)
            Hide(hwnd, *tip);
        return 0;
    case TTM_ADDTOOLW: {
        if (!info)
            return FALSE;
        Tool tool;
        tool.flags = info->uFlags;
        tool.hwnd = info->hwnd;
        tool.id = info->uId;
        tool.rect = info->rect;
        tool.lParam = info->lParam;
        StoreText(tool, info->lpszText);
        const int existing = IndexOf(*tip, info);
        if (existing >= 0)
            tip->tools[static_cast<size_t>(existing)] = tool;
        else
            tip->tools.push_back(tool);
        if (tool.flags & TTF_SUBCLASS)
            Subclass(hwnd, (tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.id) : tool.hwnd);
        return TRUE;
    }
    case TTM_DELTOOLW: {
        const int index = IndexOf(*tip, info);
        if (index < 0)
            return 0;
        if (index == tip->current) {
            Hide(hwnd, *tip);
            tip->current = -1;
        } else if (index < tip->current) {
            --tip->current;
        }
        tip->tools.erase(tip->tools.begin() + index);
        return 0;
    }
    case TTM_NEWTOOLRECTW: {
        const int index = IndexOf(*tip, info);
        if (index >= 0)
            tip->tools[static_cast<size_t>(index)].rect = info->rect;
        return 0;
    }
    case TTM_GETTOOLINFOW:
    case TTM_GETTEXTW: {
        const int index = IndexOf(*tip, info);
        if (index < 0)
            return FALSE;
        const Tool& tool = tip->tools[static_cast<size_t>(index)];
        if (message == TTM_GETTOOLINFOW) {
            info->uFlags = tool.flags;
            info->rect = tool.rect;
            info->lParam = tool.lParam;
        }
        if (info->lpszText && info->lpszText != LPSTR_TEXTCALLBACKW) {
            // The caller's buffer: wParam characters for TTM_GETTEXTW, 80 otherwise.
            const size_t capacity = message == TTM_GETTEXTW && wParam ? wParam : 80;
            const size_t count = std::min(capacity - 1, tool.text.size());
            std::copy_n(tool.text.c_str(), count, info->lpszText);
            info->lpszText[count] = L'\0';
        }
        return TRUE;
    }
    case TTM_SETTOOLINFOW:
    case TTM_UPDATETIPTEXTW: {
        const int index = IndexOf(*tip, info);
        if (index < 0)
            return 0;
        Tool& tool = tip->tools[static_cast<size_t>(index)];
        if (message == TTM_SETTOOLINFOW) {
            tool.flags = info->uFlags;
            tool.rect = info->rect;
            tool.lParam = info->lParam;
        }
        StoreText(tool, info->lpszText);
        if (tip->shown && index == tip->current) {
            const std::wstring text = TipText(hwnd, tool);
            SetWindowTextW(hwnd, text.c_str());
            if (tip->tracking) {
                const SIZE size = MeasureText(hwnd, text, tip->maxWidth);
                SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    }
    case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(tip->tools.size());
    case TTM_ACTIVATE:
        tip->active = wParam != 0;
        if (!tip->active) {
            Hide(hwnd, *tip);
            tip->current = -1;
        }
        return 0;
    case TTM_RELAYEVENT:
        if (const auto* relayed = reinterpret_cast<const MSG*>(lParam))
            Relay(hwnd, tip, *relayed);
        return 0;
    case TTM_POP:
        Hide(hwnd, *tip);
        return 0;
    case TTM_POPUP:
        if (tip->current >= 0)
            Show(hwnd, tip);
        return 0;
    case TTM_UPDATE:
        if (tip->shown)
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case TTM_SETMAXTIPWIDTH: {
        const int previous = tip->maxWidth;
        tip->maxWidth = static_cast<int>(lParam);
        return previous;
    }
    case TTM_GETMAXTIPWIDTH:
        return tip->maxWidth;
    case TTM_SETDELAYTIME: {
        const int value = static_cast<SHORT>(LOWORD(static_cast<DWORD>(lParam)));
        if (wParam == TTDT_INITIAL)
            tip->initialDelay = value < 0 ? 500 : static_cast<UINT>(value);
        else if (wParam == TTDT_AUTOPOP)
            tip->autopopDelay = value < 0 ? 5000 : static_cast<UINT>(value);
        else if (wParam == TTDT_AUTOMATIC) {
            tip->initialDelay = value < 0 ? 500 : static_cast<UINT>(value);
            tip->autopopDelay = tip->initialDelay * 10;
        }
        return 0;
    }
    case TTM_GETDELAYTIME:
        return wParam == TTDT_AUTOPOP ? tip->autopopDelay : tip->initialDelay;
    case TTM_TRACKACTIVATE: {
        const int index = IndexOf(*tip, info);
        if (!wParam) {
            tip->tracking = false;
            Hide(hwnd, *tip);
            tip->current = -1;
            return 0;
        }
        if (index < 0)
            return 0;
        tip->tracking = true;
        tip->current = index;
        Show(hwnd, tip);
        return 0;
    }
    case TTM_TRACKPOSITION:
        tip->trackPosition = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (tip->tracking && tip->shown)
            SetWindowPos(hwnd, nullptr, tip->trackPosition.x, tip->trackPosition.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    case TTM_GETCURRENTTOOLW: {
        if (!tip->shown || tip->current < 0)
            return FALSE;
        if (info) {
            const Tool& tool = tip->tools[static_cast<size_t>(tip->current)];
            info->uFlags = tool.flags;
            info->hwnd = tool.hwnd;
            info->uId = tool.id;
            info->rect = tool.rect;
            info->lParam = tool.lParam;
        }
        return TRUE;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace win32::controls
