/*
 * Exposes the editor to an automation host as a COM object. The class factory creates the object;
 * the host calls Launch directly or by name through Invoke, which unpacks the arguments and
 * forwards them. Launch registers the object as the application's listener, and when the editor
 * closes, OnClose selects the current slide in PowerPoint and fires the close event to the sinks
 * subscribed through the connection point. Live editor objects and server locks share one counter,
 * which ModuleLockCount reports.
 */
#include <tamberly/EditorObject.h>

#include <tamberly/Tamberly.h>

#include <genswf/PPTException.h>
#include <genswf/PptPresentation.h>
#include <genswf/PptSlides.h>
#include <libpresentation/ISlide.h>
#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <powerpoint/object_model.h>

#include <com/typelib.h>
#include <com/variant.h>

#include <win32/resource.h>

#include <win32/window.h>

#include <atomic>
#include <string>

namespace libtamberly {

namespace {

// Raised by each living CEditorObject and each LockServer(TRUE), and lowered by their
// counterparts. Atomic, so increments from different threads are not lost.
std::atomic<long> moduleLocks{0};

/// An integer argument of Invoke; false when the variant holds no integer.
bool ReadInteger(const VARIANT& value, ULONGLONG& number)
{
    // Signed values are widened through LONGLONG to keep their sign: a VT_I4 of -1 becomes all one
    // bits and is -1 again once cast to int. Floating point, boolean and by-reference variants
    // land in the default and are refused.
    switch (value.vt) {
    case VT_I2:
        number = static_cast<ULONGLONG>(static_cast<LONGLONG>(value.iVal));
        return true;
    case VT_I4:
    case VT_INT:
        number = static_cast<ULONGLONG>(static_cast<LONGLONG>(value.lVal));
        return true;
    case VT_UI2:
        number = value.uiVal;
        return true;
    case VT_UI4:
    case VT_UINT:
        number = value.ulVal;
        return true;
    case VT_I8:
    case VT_UI8:
        number = value.ullVal;
        return true;
    case VT_UI1:
        number = value.bVal;
        return true;
    default:
        return false;
    }
}

} // namespace

// Holds no subscriptions itself: Advise and Unadvise go to the owner's sink list, the same one
// Fire_OnCloseDialog walks. The owner is kept as a plain reference because a counted one would
// form a cycle with point_, and neither object would ever be destroyed.
class CEditorObject::CConnectionPoint : public com::Object<IConnectionPoint> {
public:
    CConnectionPoint(CEditorObject& owner) : owner_(owner) {}
    HRESULT GetConnectionInterface(IID* iid) override
    {
        if (!iid)
            return E_POINTER;
        *iid = DIID__IEditorDialogEvents;
        return S_OK;
    }
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override
    {
        if (!container)
            return E_POINTER;
        *container = &owner_;
        // A returned COM pointer carries a reference that the caller releases.
        owner_.AddRef();
        return S_OK;
    }
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override { return owner_.sinks_.Advise(sink, cookie); }
    HRESULT Unadvise(DWORD cookie) override { return owner_.sinks_.Unadvise(cookie); }
    HRESULT EnumConnections(IEnumConnections** connections) override
    {
        if (connections)
            *connections = nullptr;
        return E_NOTIMPL;
    }

private:
    // The point lives inside its container's lifetime: the container owns it.
    CEditorObject& owner_;
};

CEditorObject::CEditorObject(CTamberly& app) : app_(app), sinks_(DIID__IEditorDialogEvents)
{
    ++moduleLocks;
    point_ = CComPtr<IConnectionPoint>(new CConnectionPoint(*this));
}

CEditorObject::~CEditorObject()
{
    // A later Launch on another object may have replaced the listener, so it is cleared only while
    // it is still this one. Left in place, it would dangle.
    if (app_.GetListener() == this)
        app_.SetListener(nullptr);
    --moduleLocks;
}

HRESULT CEditorObject::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

// Reads the type library embedded in the running executable and keeps the IEditor description for
// later calls. A failure is not remembered, so the next call tries again.
HRESULT CEditorObject::LoadTypeInfo()
{
    if (typeInfo_)
        return S_OK;
    wchar_t program[4096] = {};
    const DWORD length = GetModuleFileNameW(nullptr, program, 4096);
    CComPtr<ITypeLib> library;
    HRESULT result = LoadTypeLib(std::wstring(program, length).c_str(), &library.p);
    if (SUCCEEDED(result))
        result = library->GetTypeInfoOfGuid(IID_IEditor, &typeInfo_.p);
    return result;
}

HRESULT CEditorObject::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    // GetTypeInfoCount reports one description, so 0 is the sole valid index.
    if (index != 0)
        return DISP_E_BADINDEX;
    const HRESULT loaded = LoadTypeInfo();
    if (FAILED(loaded))
        return loaded;
    *info = typeInfo_.p;
    typeInfo_->AddRef();
    return S_OK;
}

HRESULT CEditorObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!names || !ids)
        return E_POINTER;
    const HRESULT loaded = LoadTypeInfo();
    if (FAILED(loaded))
        return loaded;
    return typeInfo_->GetIDsOfNames(names, count, ids);
}

HRESULT CEditorObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                              UINT* argumentError)
{
    // Both members are methods; a plain property read or write is answered as an unknown member.
    if (!(flags & DISPATCH_METHOD))
        return DISP_E_MEMBERNOTFOUND;
    const UINT count = params ? params->cArgs : 0;
    if (params && params->cNamedArgs > 0)
        return DISP_E_PARAMNOTFOUND;
    // Neither method returns a value, so the caller's result stays empty.
    if (result)
        VariantInit(result);
    if (member == DISPID_Dummy)
        return count == 0 ? Dummy() : DISP_E_BADPARAMCOUNT;
    if (member != DISPID_Launch)
        return DISP_E_MEMBERNOTFOUND;
    if (count != 4)
        return DISP_E_BADPARAMCOUNT;
    // Arguments arrive last first.
    const VARIANT* args = params->rgvarg;
    // For Launch(window, 5, presentation, which), args[3] holds the window, args[2] the 5, args[1]
    // the presentation and args[0] the last argument.
    ULONGLONG window = 0, slide = 0, which = 0;
    // The reported position is the index in the reversed array, as IDispatch expects, so a bad
    // window argument is reported as 3 and not 0.
    const auto mismatch = [&](UINT position) {
        if (argumentError)
            *argumentError = position;
        return DISP_E_TYPEMISMATCH;
    };
    if (!ReadInteger(args[3], window))
        return mismatch(3);
    if (!ReadInteger(args[2], slide))
        return mismatch(2);
    // An empty or null variant is accepted and leaves the pointer null, which launches without a
    // given presentation.
    IDispatch* presentation = nullptr;
    if (args[1].vt == VT_DISPATCH)
        presentation = args[1].pdispVal;
    else if (args[1].vt != VT_EMPTY && args[1].vt != VT_NULL)
        return mismatch(1);
    if (!ReadInteger(args[0], which))
        return mismatch(0);
    return Launch(static_cast<OLE_HANDLE>(window), static_cast<ULONG>(slide), presentation,
                  static_cast<Window>(static_cast<int>(which)));
}

// Invoke casts whatever integer the host sent to Window, so undeclared values can arrive here;
// they get mode 2 like the remaining windows.
int CEditorObject::StartModeOf(Window window)
{
    switch (window) {
    case RECORD_VIDEO:
        return 0;
    case RECORD_AUDIO:
        return 1;
    default:
        return 2;
    }
}

HRESULT CEditorObject::Launch(OLE_HANDLE parentWindow, ULONG slideIndex, IDispatch* pPresentation, Window window)
{
    // Refused, the new host hears at once that there is nothing for it.
    if (!app_.MayReplaceLaunch()) {
        Fire_OnCloseDialog();
        return S_OK;
    }
    // Window and listener are set before the launch so that they are already in place while it
    // runs.
    app_.SetParentWindow(reinterpret_cast<HWND>(parentWindow));
    app_.SetListener(this);
    CComPtr<PowerPoint::_Presentation> presentation;
    // If the object is not a PowerPoint presentation the query leaves the pointer null, and the
    // launch goes ahead as if none had been passed.
    if (pPresentation)
        pPresentation->QueryInterface(&presentation.p);
    app_.Launch(StartModeOf(window), static_cast<int>(slideIndex), presentation.p);
    return S_OK;
}

HRESULT CEditorObject::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    if (points)
        *points = nullptr;
    return E_NOTIMPL;
}

HRESULT CEditorObject::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    // The close event interface is the only one offered for subscription.
    if (!IsEqualGUID(iid, DIID__IEditorDialogEvents))
        return CONNECT_E_NOCONNECTION;
    *point = point_.p;
    point_->AddRef();
    return S_OK;
}

void CEditorObject::OnClose()
{
    try {
        // Each link of the chain may be missing: no slide at the cursor, no PowerPoint
        // presentation, no slide of that index. The selection is then skipped and the event still
        // fires.
        if (libpresentation::ISlide* slide = controller::GetSlideAtCursor()) {
            auto presentation = controller::CEditor::Instance().GetPptPresentation();
            if (presentation)
                if (auto slides = presentation->GetSlides())
                    if (auto item = slides->GetItemInterface(static_cast<int>(slide->GetIndex())))
                        item->Select();
        }
    } catch (const genswf::CPPTException&) {
        // PowerPoint shows another slide then; the host still learns of the close.
    }
    Fire_OnCloseDialog();
}

HRESULT CEditorObject::Fire_OnCloseDialog()
{
    CComPtr<IEditor> self(this); // a sink may release the last outside reference
    return sinks_.InvokeEach(DISPID_OnCloseDialog);
}

namespace {

class CEditorClassFactory : public com::Object<IClassFactory> {
public:
    explicit CEditorClassFactory(CTamberly& app) : app_(app) {}
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // Aggregation is refused because the object does not support being part of an outer one.
        if (outer)
            return CLASS_E_NOAGGREGATION;
        // The local pointer holds the object until return; after that, the reference
        // QueryInterface gave the caller keeps it alive.
        CComPtr<CEditorObject> editor(new CEditorObject(app_));
        return editor->QueryInterface(iid, object);
    }
    HRESULT LockServer(BOOL lock) override
    {
        // Calls must be paired by the client, since an unmatched lock keeps the count above zero.
        if (lock)
            ++moduleLocks;
        else
            --moduleLocks;
        return S_OK;
    }

private:
    CTamberly& app_;
};

} // namespace

CComPtr<IClassFactory> MakeEditorClassFactory(CTamberly& app)
{
    return CComPtr<IClassFactory>(new CEditorClassFactory(app));
}

// Zero means that no editor object lives and no server lock is held. Class factories are not
// counted.
long ModuleLockCount()
{
    return moduleLocks.load();
}

} // namespace libtamberly
