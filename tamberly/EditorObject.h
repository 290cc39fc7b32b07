#pragma once

// The COM class Editor: Launch hands the host's window, the slide and the
// presentation to the application object; when the editor's window closes it
// selects the slide the user was at and fires OnCloseDialog to every advised sink.

#include <tamberly/EditorInterfaces.h>
#include <tamberly/MainAppListener.h>

#include <com/combase.h>
#include <com/connection_point.h>
#include <com/object.h>
#include <com/typelib.h>

namespace libtamberly {

class CTamberly;

class CEditorObject : public com::Object<IEditor, IConnectionPointContainer>, public IMainAppListener {
public:
    /// Takes a lock on the module for its lifetime.
    explicit CEditorObject(CTamberly& app);

    // IDispatch over IEditor: names without regard to case, Launch's arguments
    // coerced from the integer types.
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argumentError) override;

    HRESULT Launch(OLE_HANDLE parentWindow, ULONG slideIndex, IDispatch* pPresentation, Window window) override;
    HRESULT Dummy() override { return S_OK; }

    HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    void OnClose() override;
    /// The result of the last sink's call, S_OK without sinks.
    HRESULT Fire_OnCloseDialog();

    /// The start mode of a window value: RECORD_VIDEO 0, RECORD_AUDIO 1, anything else 2.
    static int StartModeOf(Window window);

protected:
    ~CEditorObject() override;

private:
    class CConnectionPoint;

    /// IEditor's description in the program's type library, read on first use.
    HRESULT LoadTypeInfo();

    CTamberly& app_;
    CComPtr<ITypeInfo> typeInfo_;
    com::SinkArray sinks_;
    CComPtr<IConnectionPoint> point_;
};

/// The class object that makes CEditorObject instances (no aggregation).
CComPtr<IClassFactory> MakeEditorClassFactory(CTamberly& app);

/// The module's lock count: one per live CEditorObject and per LockServer(TRUE).
long ModuleLockCount();

} // namespace libtamberly
