#pragma once

// ATL's dialog implementation: a C++ object behind a dialog made from the
// template T::IDD, whose message map answers the dialog's messages.

#include <atl/window_impl.h>

namespace ATL {

template <class TBase = CWindow>
class CDialogImplBaseT : public CWindowImplBaseT<TBase> {
public:
    BOOL EndDialog(INT_PTR result) { return ::EndDialog(this->m_hWnd, result); }
    BOOL MapDialogRect(LPRECT rect) const { return ::MapDialogRect(this->m_hWnd, rect); }

protected:
    bool IsDialog() const override { return true; }
};

template <class T, class TBase = CWindow>
class CDialogImpl : public CDialogImplBaseT<TBase> {
public:
    /// Runs the dialog modally; the result of EndDialog, -1 when it could not be made.
    INT_PTR DoModal(HWND parent = nullptr, LPARAM initParameter = 0)
    {
        if (this->m_hWnd)
            return -1;
        CWindowImplCore::SetCreating(this);
        const INT_PTR result = ::DialogBoxParamW(nullptr, MAKEINTRESOURCEW(static_cast<T*>(this)->IDD), parent,
                                                 CWindowImplCore::StartDialogProc, initParameter);
        CWindowImplCore::SetCreating(nullptr);
        return result;
    }
    /// A modeless dialog.
    HWND Create(HWND parent, LPARAM initParameter = 0)
    {
        if (this->m_hWnd)
            return nullptr;
        CWindowImplCore::SetCreating(this);
        HWND window = ::CreateDialogParamW(nullptr, MAKEINTRESOURCEW(static_cast<T*>(this)->IDD), parent,
                                           CWindowImplCore::StartDialogProc, initParameter);
        CWindowImplCore::SetCreating(nullptr);
        return window;
    }
    BOOL DestroyWindow() { return ::DestroyWindow(this->m_hWnd); }
};

} // namespace ATL
