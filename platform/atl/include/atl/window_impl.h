#pragma once

// ATL's window implementations: a C++ object behind a window, whose message
// map answers the messages it names and leaves the rest to the window's
// previous procedure. A window is bound to its object when the object creates
// it (its class, or a superclass of an existing class) or subclasses it; an
// object may subclass a window another object has subclassed already.

#include <atl/window.h>

#include <win32/common_controls.h>

namespace ATL {

// Messages reflected back to the child that sent them.
constexpr UINT OCM__BASE = WM_USER + 0x1C00;
constexpr UINT OCM_COMMAND = OCM__BASE + WM_COMMAND;
constexpr UINT OCM_CTLCOLORBTN = OCM__BASE + WM_CTLCOLORBTN;
constexpr UINT OCM_CTLCOLOREDIT = OCM__BASE + WM_CTLCOLOREDIT;
constexpr UINT OCM_CTLCOLORDLG = OCM__BASE + WM_CTLCOLORDLG;
constexpr UINT OCM_CTLCOLORLISTBOX = OCM__BASE + WM_CTLCOLORLISTBOX;
constexpr UINT OCM_CTLCOLORMSGBOX = OCM__BASE + WM_CTLCOLORMSGBOX;
constexpr UINT OCM_CTLCOLORSCROLLBAR = OCM__BASE + WM_CTLCOLORSCROLLBAR;
constexpr UINT OCM_CTLCOLORSTATIC = OCM__BASE + WM_CTLCOLORSTATIC;
constexpr UINT OCM_DRAWITEM = OCM__BASE + WM_DRAWITEM;
constexpr UINT OCM_MEASUREITEM = OCM__BASE + WM_MEASUREITEM;
constexpr UINT OCM_DELETEITEM = OCM__BASE + WM_DELETEITEM;
constexpr UINT OCM_VKEYTOITEM = OCM__BASE + WM_VKEYTOITEM;
constexpr UINT OCM_CHARTOITEM = OCM__BASE + WM_CHARTOITEM;
constexpr UINT OCM_COMPAREITEM = OCM__BASE + WM_COMPAREITEM;
constexpr UINT OCM_HSCROLL = OCM__BASE + WM_HSCROLL;
constexpr UINT OCM_VSCROLL = OCM__BASE + WM_VSCROLL;
constexpr UINT OCM_NOTIFY = OCM__BASE + WM_NOTIFY;

template <DWORD t_dwStyle = 0, DWORD t_dwExStyle = 0>
class CWinTraits {
public:
    static DWORD GetWndStyle(DWORD style) { return style == 0 ? t_dwStyle : style; }
    static DWORD GetWndExStyle(DWORD exStyle) { return exStyle == 0 ? t_dwExStyle : exStyle; }
};

using CControlWinTraits = CWinTraits<WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0>;
using CFrameWinTraits = CWinTraits<WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0>;

class CMessageMap {
public:
    virtual ~CMessageMap() = default;
    virtual BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                      DWORD mapId = 0) = 0;
};

/// The binding of a window to its object, shared by every window and dialog implementation.
class CWindowImplCore : public CMessageMap {
public:
    /// The window procedure of every bound window.
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// The class procedure of classes registered by implementations: binds the
    /// window being created to its object, then acts as WindowProc.
    static LRESULT CALLBACK StartWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK StartDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    /// The message being handled.
    const MSG* GetCurrentMessage() const { return m_pCurrentMsg; }
    virtual void OnFinalMessage(HWND) {}

    WNDPROC m_pfnSuperWindowProc = ::DefWindowProcW;

protected:
    ~CWindowImplCore() override;

    /// The object that will receive the next window (or dialog) made on this thread.
    static void SetCreating(CWindowImplCore* object);
    /// Binds the object to a window it subclasses; false when the window is not valid.
    bool Subclass(HWND window);
    /// Gives the window back its previous procedure; only the last object to subclass a window may.
    bool Unsubclass(HWND window, bool force);
    /// What the map did not handle: the previous procedure (or the object below in the chain).
    LRESULT CallSuper(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT ReflectNotificationsTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    static BOOL DefaultReflection(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    virtual void SetHandle(HWND window) = 0;
    virtual HWND Handle() const = 0;
    virtual bool IsDialog() const { return false; }

private:
    friend struct Bindings;
    LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

    CWindowImplCore* below_ = nullptr; // the object that subclassed the window before this one
    HWND bound_ = nullptr;
    const MSG* m_pCurrentMsg = nullptr;
};

template <class TBase = CWindow, class TWinTraits = CControlWinTraits>
class CWindowImplBaseT : public TBase, public CWindowImplCore {
public:
    using TBase::m_hWnd;

    BOOL SubclassWindow(HWND window)
    {
        if (m_hWnd || !Subclass(window))
            return FALSE;
        return TRUE;
    }
    HWND UnsubclassWindow(BOOL force = FALSE)
    {
        HWND window = m_hWnd;
        return window && Unsubclass(window, force != FALSE) ? window : nullptr;
    }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return CallSuper(m_hWnd, message, wParam, lParam);
    }
    LRESULT DefWindowProc()
    {
        const MSG* msg = GetCurrentMessage();
        return msg ? DefWindowProc(msg->message, msg->wParam, msg->lParam) : 0;
    }
    LRESULT ReflectNotifications(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
    {
        return ReflectNotificationsTo(m_hWnd, message, wParam, lParam, handled);
    }
    static BOOL DefaultReflectionHandler(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
    {
        return DefaultReflection(window, message, wParam, lParam, result);
    }
    static DWORD GetWndStyle(DWORD style) { return TWinTraits::GetWndStyle(style); }
    static DWORD GetWndExStyle(DWORD exStyle) { return TWinTraits::GetWndExStyle(exStyle); }

protected:
    void SetHandle(HWND window) override { m_hWnd = window; }
    HWND Handle() const override { return m_hWnd; }
};

/// A window class as an implementation registers it: its own, or a superclass
/// of `m_lpszOrigName`.
struct CWndClassInfo {
    WNDCLASSEXW m_wc;
    LPCWSTR m_lpszOrigName;
    WNDPROC pWndProc;
    LPCWSTR m_lpszCursorID;
    BOOL m_bSystemCursor;
    ATOM m_atom;
    WCHAR m_szAutoName[32];

    /// Registers once; gives the procedure the class's windows hand on to.
    ATOM Register(WNDPROC* superProcedure);
};

#define DECLARE_WND_CLASS(WndClassName)                                                                                \
    static ATL::CWndClassInfo& GetWndClassInfo()                                                                       \
    {                                                                                                                  \
        static ATL::CWndClassInfo info = {{sizeof(WNDCLASSEXW), CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,                  \
                                           ATL::CWindowImplCore::StartWindowProc, 0, 0, nullptr, nullptr, nullptr,     \
                                           reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)),         \
                                           nullptr, WndClassName, nullptr},                                            \
                                          nullptr,                                                                     \
                                          nullptr,                                                                     \
                                          nullptr,                                                                     \
                                          TRUE,                                                                        \
                                          0,                                                                           \
                                          L""};                                                                        \
        return info;                                                                                                   \
    }

#define DECLARE_WND_CLASS_EX(WndClassName, style, bkgnd)                                                               \
    static ATL::CWndClassInfo& GetWndClassInfo()                                                                       \
    {                                                                                                                  \
        static ATL::CWndClassInfo info = {                                                                             \
            {sizeof(WNDCLASSEXW), style, ATL::CWindowImplCore::StartWindowProc, 0, 0, nullptr, nullptr, nullptr,       \
             reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>((bkgnd) + 1)), nullptr, WndClassName, nullptr},           \
            nullptr,                                                                                                   \
            nullptr,                                                                                                   \
            nullptr,                                                                                                   \
            TRUE,                                                                                                      \
            0,                                                                                                         \
            L""};                                                                                                      \
        return info;                                                                                                   \
    }

#define DECLARE_WND_SUPERCLASS(WndClassName, OrigWndClassName)                                                         \
    static ATL::CWndClassInfo& GetWndClassInfo()                                                                       \
    {                                                                                                                  \
        static ATL::CWndClassInfo info = {{sizeof(WNDCLASSEXW), 0, ATL::CWindowImplCore::StartWindowProc, 0, 0,        \
                                           nullptr, nullptr, nullptr, nullptr, nullptr, WndClassName, nullptr},        \
                                          OrigWndClassName,                                                            \
                                          nullptr,                                                                     \
                                          nullptr,                                                                     \
                                          TRUE,                                                                        \
                                          0,                                                                           \
                                          L""};                                                                        \
        return info;                                                                                                   \
    }

template <class T, class TBase = CWindow, class TWinTraits = CControlWinTraits>
class CWindowImpl : public CWindowImplBaseT<TBase, TWinTraits> {
public:
    DECLARE_WND_CLASS(nullptr)

    HWND Create(HWND parent, RECT rect = CWindow::rcDefault, LPCWSTR name = nullptr, DWORD style = 0, DWORD exStyle = 0,
                UINT id = 0, LPVOID parameter = nullptr)
    {
        if (this->m_hWnd)
            return nullptr;
        CWndClassInfo& info = T::GetWndClassInfo();
        const ATOM atom = info.Register(&this->m_pfnSuperWindowProc);
        if (!atom)
            return nullptr;
        style = T::GetWndStyle(style);
        exStyle = T::GetWndExStyle(exStyle);
        int x, y, width, height;
        CWindow::Placement(rect, x, y, width, height);
        CWindowImplCore::SetCreating(this);
        HWND window = ::CreateWindowExW(exStyle, MAKEINTATOM(atom), name, style, x, y, width, height, parent,
                                        reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(id)), nullptr, parameter);
        CWindowImplCore::SetCreating(nullptr);
        return window;
    }
};

// Message maps.
#define BEGIN_MSG_MAP(theClass)                                                                                        \
public:                                                                                                                \
    BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult,                    \
                              DWORD dwMsgMapID = 0) override                                                           \
    {                                                                                                                  \
        BOOL bHandled = TRUE;                                                                                          \
        (void)hWnd;                                                                                                    \
        (void)uMsg;                                                                                                    \
        (void)wParam;                                                                                                  \
        (void)lParam;                                                                                                  \
        (void)lResult;                                                                                                 \
        (void)bHandled;                                                                                                \
        switch (dwMsgMapID) {                                                                                          \
        case 0:

#define ALT_MSG_MAP(msgMapID)                                                                                          \
    break;                                                                                                             \
    case msgMapID:

#define MESSAGE_HANDLER(msg, func)                                                                                     \
    if (uMsg == (msg)) {                                                                                               \
        bHandled = TRUE;                                                                                               \
        lResult = func(uMsg, wParam, lParam, bHandled);                                                                \
        if (bHandled)                                                                                                  \
            return TRUE;                                                                                               \
    }

#define MESSAGE_RANGE_HANDLER(msgFirst, msgLast, func)                                                                 \
    if (uMsg >= (msgFirst) && uMsg <= (msgLast)) {                                                                     \
        bHandled = TRUE;                                                                                               \
        lResult = func(uMsg, wParam, lParam, bHandled);                                                                \
        if (bHandled)                                                                                                  \
            return TRUE;                                                                                               \
    }

#define COMMAND_HANDLER(id, code, func)                                                                                \
    if (uMsg == WM_COMMAND && (id) == LOWORD(wParam) && (code) == HIWORD(wParam)) {                                    \
        bHandled = TRUE;                                                                                               \
        lResult = func(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam), bHandled);                      \
        if (bHandled)                                                                                                  \
            return TRUE;                                                                                               \
    }

#define COMMAND_ID_HANDLER(id, func)                                                                                   \
    if (uMsg == WM_COMMAND && (id) == LOWORD(wParam)) {                                                                \
        bHandled = TRUE;                                                                                               \
        lResult = func(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam), bHandled);                      \
        if (bHandled)                                                                                                  \
            return TRUE;                                                                                               \
    }

#define COMMAND_CODE_HANDLER(code, func)                                                                               \
    if (uMsg == WM_COMMAND && (code) == HIWORD(wParam)) {                                                              \
        bHandled = TRUE;                                                                                               \
        lResult = func(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam), bHandled);                      \
        if (bHandled)                                                                                                  \
            return TRUE;                                                                                               \
    }

#define COMMAND_RANGE_HANDLER(idFirst, idLast, func)                                                                   \
    if (uMsg == WM_COMMAND && LOWORD(wParam) >= (idFirst) && LOWORD(wParam) <= (idLast)) {                             \
        bHandled = TRUE;                                                                                               \
        lResult = func(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam), bHandled);                      \
        if (bHandled)                                                                                                  \
            return TRUE;                                                                                               \
    }

#define NOTIFY_HANDLER(id, cd, func)                                                                                   \
    if (uMsg == WM_NOTIFY && (id) == reinterpret_cast<LPNMHDR>(lParam)->idFrom &&                                      \
        (cd) == reinterpret_cast<LPNMHDR>(lParam)->code) {                                                             \
        bHandled = TRUE;                                                                                               \
        lResult = func(static_cast<int>(wParam), reinterpret_cast<LPNMHDR>(lParam), bHandled);                         \
        if (bHandled)                                                                                                  \
            return TRUE;                                                                                               \
    }

#define NOTIFY_ID_HANDLER(id, func)                                                                                    \
    if (uMsg == WM_NOTIFY && (id) == reinterpret_cast<LPNMHDR>(lParam)->idFrom) {                                      \
        bHandled = TRUE;                                                                                               \
        lResult = func(static_cast<int>(wParam), reinterpret_cast<LPNMHDR>(lParam), bHandled);                         \
        if (bHandled)                                                                                                  \
            return TRUE;                                                                                               \
    }

#define NOTIFY_CODE_HANDLER(cd, func)                                                                                  \
    if (uMsg == WM_NOTIFY && (cd) == reinterpret_cast<LPNMHDR>(lParam)->code) {                                        \
        bHandled = TRUE;                                                                                               \
        lResult = func(static_cast<int>(wParam), reinterpret_cast<LPNMHDR>(lParam), bHandled);                         \
        if (bHandled)                                                                                                  \
            return TRUE;                                                                                               \
    }

#define REFLECTED_COMMAND_CODE_HANDLER(code, func)                                                                     \
    if (uMsg == ATL::OCM_COMMAND && (code) == HIWORD(wParam)) {                                                        \
        bHandled = TRUE;                                                                                               \
        lResult = func(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam), bHandled);                      \
        if (bHandled)                                                                                                  \
            return TRUE;                                                                                               \
    }

#define REFLECTED_NOTIFY_CODE_HANDLER(cd, func)                                                                        \
    if (uMsg == ATL::OCM_NOTIFY && (cd) == reinterpret_cast<LPNMHDR>(lParam)->code) {                                  \
        bHandled = TRUE;                                                                                               \
        lResult = func(static_cast<int>(wParam), reinterpret_cast<LPNMHDR>(lParam), bHandled);                         \
        if (bHandled)                                                                                                  \
            return TRUE;                                                                                               \
    }

#define CHAIN_MSG_MAP(theChainClass)                                                                                   \
    if (theChainClass::ProcessWindowMessage(hWnd, uMsg, wParam, lParam, lResult))                                      \
        return TRUE;

#define CHAIN_MSG_MAP_MEMBER(theChainMember)                                                                           \
    if ((theChainMember).ProcessWindowMessage(hWnd, uMsg, wParam, lParam, lResult))                                    \
        return TRUE;

/// WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM, WM_CTLCOLOR..., WM_HSCROLL
/// and the other notifications go back to the child that sent them as OCM_ messages.
#define REFLECT_NOTIFICATIONS()                                                                                        \
    {                                                                                                                  \
        bHandled = TRUE;                                                                                               \
        lResult = this->ReflectNotifications(uMsg, wParam, lParam, bHandled);                                          \
        if (bHandled)                                                                                                  \
            return TRUE;                                                                                               \
    }

/// A reflected message nobody handled gets the default answer of the original message.
#define DEFAULT_REFLECTION_HANDLER()                                                                                   \
    if (this->DefaultReflectionHandler(hWnd, uMsg, wParam, lParam, lResult))                                           \
        return TRUE;

#define END_MSG_MAP()                                                                                                  \
    break;                                                                                                             \
    default:                                                                                                           \
        break;                                                                                                         \
        }                                                                                                              \
        return FALSE;                                                                                                  \
        }

} // namespace ATL
