#include <atl/window_impl.h>

#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace ATL {

/// Which object a window is bound to: the last one to subclass it; the others
/// follow through `below_`.
struct Bindings {
    std::mutex mutex;
    std::unordered_map<HWND, CWindowImplCore*> top;

    static Bindings& Get()
    {
        static Bindings* bindings = new Bindings; // never destroyed: windows may outlive statics
        return *bindings;
    }
    CWindowImplCore* Find(HWND window)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = top.find(window);
        return found == top.end() ? nullptr : found->second;
    }
    void Bind(HWND window, CWindowImplCore* object)
    {
        std::lock_guard<std::mutex> lock(mutex);
        top[window] = object;
    }
    /// Takes the object out of the window's chain.
    static void Unbind(HWND window, CWindowImplCore* object)
    {
        Bindings& bindings = Get();
        std::lock_guard<std::mutex> lock(bindings.mutex);
        auto found = bindings.top.find(window);
        if (found == bindings.top.end())
            return;
        if (found->second == object) {
            if (object->below_)
                found->second = object->below_;
            else
                bindings.top.erase(found);
            return;
        }
        for (CWindowImplCore* above = found->second; above; above = above->below_)
            if (above->below_ == object) {
                above->below_ = object->below_;
                return;
            }
    }
};

namespace {

thread_local CWindowImplCore* creating = nullptr;

bool ResultIsDirect(UINT message)
{
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_COMPAREITEM ||
           message == WM_VKEYTOITEM || message == WM_CHARTOITEM || message == WM_INITDIALOG;
}

} // namespace

CWindowImplCore::~CWindowImplCore()
{
    // An object that goes before its window is never called again; the window
    // goes back to the procedure it had when it is not chained further.
    if (!bound_)
        return;
    Bindings& bindings = Bindings::Get();
    const bool alone = [&] {
        std::lock_guard<std::mutex> lock(bindings.mutex);
        auto found = bindings.top.find(bound_);
        return found != bindings.top.end() && found->second == this && !below_;
    }();
    Bindings::Unbind(bound_, this);
    if (alone && ::IsWindow(bound_) &&
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(bound_, GWLP_WNDPROC)) == &CWindowImplCore::WindowProc)
        ::SetWindowLongPtrW(bound_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuperWindowProc));
}

void CWindowImplCore::SetCreating(CWindowImplCore* object)
{
    creating = object;
}

bool CWindowImplCore::Subclass(HWND window)
{
    if (!::IsWindow(window))
        return false;
    Bindings& bindings = Bindings::Get();
    std::lock_guard<std::mutex> lock(bindings.mutex);
    auto previous = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWindowImplCore::WindowProc)));
    m_pfnSuperWindowProc = previous ? previous : ::DefWindowProcW;
    below_ = nullptr;
    if (previous == &CWindowImplCore::WindowProc) {
        auto found = bindings.top.find(window);
        below_ = found == bindings.top.end() ? nullptr : found->second;
    }
    bindings.top[window] = this;
    bound_ = window;
    SetHandle(window);
    return true;
}

bool CWindowImplCore::Unsubclass(HWND window, bool force)
{
    Bindings& bindings = Bindings::Get();
    {
        std::lock_guard<std::mutex> lock(bindings.mutex);
        auto found = bindings.top.find(window);
        const bool last = found != bindings.top.end() && found->second == this;
        const bool ours =
            reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)) == &CWindowImplCore::WindowProc;
        if (!last || (!ours && !force))
            return false;
        if (below_) {
            found->second = below_;
        } else {
            bindings.top.erase(found);
            ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuperWindowProc));
        }
    }
    m_pfnSuperWindowProc = ::DefWindowProcW;
    below_ = nullptr;
    bound_ = nullptr;
    SetHandle(nullptr);
    return true;
}

LRESULT CWindowImplCore::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    MSG current{window, message, wParam, lParam, 0, {0, 0}};
    const MSG* outer = m_pCurrentMsg;
    m_pCurrentMsg = &current;
    LRESULT result = 0;
    handled = ProcessWindowMessage(window, message, wParam, lParam, result, 0) != FALSE;
    m_pCurrentMsg = outer;
    if (!handled && !IsDialog())
        result = CallSuper(window, message, wParam, lParam);
    if (message == WM_NCDESTROY && Handle() == window) {
        // The window's last message: the object lets go of it (and any object
        // below that the chain did not reach lets go too).
        for (CWindowImplCore* below = below_; below;) {
            CWindowImplCore* next = below->below_;
            Bindings::Unbind(window, below);
            below->below_ = nullptr;
            below->bound_ = nullptr;
            below->SetHandle(nullptr);
            below->OnFinalMessage(window);
            below = next;
        }
        Bindings::Unbind(window, this);
        below_ = nullptr;
        bound_ = nullptr;
        SetHandle(nullptr);
        OnFinalMessage(window); // may delete the object
    }
    return result;
}

LRESULT CWindowImplCore::CallSuper(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuperWindowProc == &CWindowImplCore::WindowProc) {
        if (!below_)
            return ::DefWindowProcW(window, message, wParam, lParam);
        bool handled = false;
        return below_->Dispatch(window, message, wParam, lParam, handled);
    }
    return ::CallWindowProcW(m_pfnSuperWindowProc, window, message, wParam, lParam);
}

LRESULT CALLBACK CWindowImplCore::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWindowImplCore* object = Bindings::Get().Find(window);
    if (!object)
        return ::DefWindowProcW(window, message, wParam, lParam);
    bool handled = false;
    return object->Dispatch(window, message, wParam, lParam, handled);
}

LRESULT CALLBACK CWindowImplCore::StartWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWindowImplCore* object = creating;
    creating = nullptr;
    if (!object) {
        std::fprintf(stderr, "ATL: a window of an implementation's class was made without its object\n");
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    object->below_ = nullptr;
    object->bound_ = window;
    Bindings::Get().Bind(window, object);
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWindowImplCore::WindowProc));
    object->SetHandle(window);
    return WindowProc(window, message, wParam, lParam);
}

INT_PTR CALLBACK CWindowImplCore::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWindowImplCore* object = Bindings::Get().Find(window);
    if (!object)
        return FALSE;
    bool handled = false;
    const LRESULT result = object->Dispatch(window, message, wParam, lParam, handled);
    if (!handled)
        return FALSE;
    if (ResultIsDirect(message))
        return result;
    ::SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR CALLBACK CWindowImplCore::StartDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWindowImplCore* object = creating;
    creating = nullptr;
    if (!object)
        return FALSE;
    object->below_ = nullptr;
    object->bound_ = window;
    Bindings::Get().Bind(window, object);
    object->SetHandle(window);
    ::SetWindowLongPtrW(window, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(&CWindowImplCore::DialogProc));
    return DialogProc(window, message, wParam, lParam);
}

LRESULT CWindowImplCore::ReflectNotificationsTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
{
    HWND child = nullptr;
    switch (message) {
    case WM_COMMAND:
        child = reinterpret_cast<HWND>(lParam);
        break;
    case WM_NOTIFY:
        child = lParam ? reinterpret_cast<LPNMHDR>(lParam)->hwndFrom : nullptr;
        break;
    case WM_DRAWITEM:
        if (wParam && lParam)
            child = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)->hwndItem;
        break;
    case WM_MEASUREITEM:
        if (wParam && lParam)
            child = ::GetDlgItem(window, static_cast<int>(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)->CtlID));
        break;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        child = reinterpret_cast<HWND>(lParam);
        break;
    default:
        break;
    }
    if (!child || !::IsWindow(child)) {
        handled = FALSE;
        return 1;
    }
    return ::SendMessageW(child, OCM__BASE + message, wParam, lParam);
}

BOOL CWindowImplCore::DefaultReflection(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case OCM_COMMAND:
    case OCM_NOTIFY:
    case OCM_DRAWITEM:
    case OCM_MEASUREITEM:
    case OCM_DELETEITEM:
    case OCM_VKEYTOITEM:
    case OCM_CHARTOITEM:
    case OCM_COMPAREITEM:
    case OCM_HSCROLL:
    case OCM_VSCROLL:
    case OCM_CTLCOLORBTN:
    case OCM_CTLCOLORDLG:
    case OCM_CTLCOLOREDIT:
    case OCM_CTLCOLORLISTBOX:
    case OCM_CTLCOLORMSGBOX:
    case OCM_CTLCOLORSCROLLBAR:
    case OCM_CTLCOLORSTATIC:
        result = ::DefWindowProcW(window, message - OCM__BASE, wParam, lParam);
        return TRUE;
    default:
        return FALSE;
    }
}

ATOM CWndClassInfo::Register(WNDPROC* superProcedure)
{
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    if (!m_atom) {
        pWndProc = ::DefWindowProcW;
        if (m_lpszOrigName) {
            WNDCLASSEXW original{};
            if (!::GetClassInfoExW(nullptr, m_lpszOrigName, &original))
                return 0;
            pWndProc = original.lpfnWndProc;
            m_wc.style = original.style;
            m_wc.cbClsExtra = original.cbClsExtra;
            m_wc.cbWndExtra = original.cbWndExtra;
            m_wc.hIcon = original.hIcon;
            m_wc.hCursor = original.hCursor;
            m_wc.hbrBackground = original.hbrBackground;
        }
        m_wc.lpfnWndProc = &CWindowImplCore::StartWindowProc;
        if (!m_wc.lpszClassName) {
            std::swprintf(m_szAutoName, 32, L"ATL:%p", static_cast<void*>(this));
            m_wc.lpszClassName = m_szAutoName;
        }
        m_atom = ::RegisterClassExW(&m_wc);
        if (!m_atom) {
            WNDCLASSEXW existing{};
            m_atom = static_cast<ATOM>(::GetClassInfoExW(nullptr, m_wc.lpszClassName, &existing));
        }
    }
    if (superProcedure)
        *superProcedure = pWndProc;
    return m_atom;
}

} // namespace ATL
