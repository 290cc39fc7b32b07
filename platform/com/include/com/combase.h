#pragma once

// COM start-up per thread, the process-wide class table, and GUID creation.
//
// Everything is in-process: a request for a local server (CLSCTX_LOCAL_SERVER)
// is served from the same table as an in-process one. A ProgID names a class
// in the table (RegisterProgID); a class is creatable while a class object is
// registered for it (CoRegisterClassObject). The table is safe between threads.

#include <com/errors.h>
#include <com/unknown.h>

#include <string>

constexpr DWORD COINIT_MULTITHREADED = 0x0;
constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;
constexpr DWORD COINIT_DISABLE_OLE1DDE = 0x4;
constexpr DWORD COINIT_SPEED_OVER_MEMORY = 0x8;

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
constexpr DWORD CLSCTX_INPROC = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER;
constexpr DWORD CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
constexpr DWORD CLSCTX_ALL = CLSCTX_INPROC | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;

constexpr DWORD REGCLS_SINGLEUSE = 0;
constexpr DWORD REGCLS_MULTIPLEUSE = 1;
constexpr DWORD REGCLS_MULTI_SEPARATE = 2;
constexpr DWORD REGCLS_SUSPENDED = 4;

struct IClassFactory : IUnknown {
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};
COM_DECLARE_UUID(IClassFactory, "00000001-0000-0000-C000-000000000046")
inline constexpr IID IID_IClassFactory = __uuidof(IClassFactory);

/// Starts COM on the calling thread: S_OK the first time, S_FALSE when the
/// thread already runs COM in the same model, RPC_E_CHANGED_MODE (without
/// counting the call) when it runs the other model.
HRESULT CoInitializeEx(LPVOID reserved, DWORD model);
/// CoInitializeEx in the single-threaded apartment model.
HRESULT CoInitialize(LPVOID reserved);
/// Ends one successful CoInitialize(Ex) of the calling thread.
void CoUninitialize();

/// Registers a class object (asked for IClassFactory when an instance is made)
/// and gives a cookie for CoRevokeClassObject. The table keeps a reference; a
/// newer registration of the same class serves until it is revoked.
/// CO_E_NOTINITIALIZED when the calling thread has not started COM.
HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD context, DWORD flags, LPDWORD cookie);
HRESULT CoRevokeClassObject(DWORD cookie);
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, LPVOID serverInfo, REFIID iid, LPVOID* object);
/// REGDB_E_CLASSNOTREG when no class object is registered for the class,
/// CLASS_E_NOAGGREGATION for an outer object, CO_E_NOTINITIALIZED without COM.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, LPVOID* object);

/// The class of a ProgID (compared without regard to case): one the process
/// registered in its class table, else one the registry names, as a
/// registration script writes it (the per-user classes of
/// HKEY_CURRENT_USER\Software\Classes before HKEY_CLASSES_ROOT);
/// CO_E_CLASSSTRING for a ProgID that names no class.
HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID clsid);
/// The GUID of "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (any case);
/// CO_E_CLASSSTRING for any other text.
HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid);

/// Starts COM in the single-threaded apartment with what OLE adds (nothing
/// more here); as CoInitializeEx, or the failure a test set.
HRESULT OleInitialize(LPVOID reserved);
/// Ends one successful OleInitialize.
void OleUninitialize();

/// A new random (version 4) GUID.
HRESULT CoCreateGuid(GUID* guid);
/// Writes "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case and returns 39
/// (the characters and the NUL), or 0 when `size` is too small.
int StringFromGUID2(REFGUID guid, LPOLESTR text, int size);

namespace com {

/// Makes `progId` name `clsid`, as its registration would (a later call replaces it).
void RegisterProgID(const std::wstring& progId, REFCLSID clsid);
void UnregisterProgID(const std::wstring& progId);

namespace testing {

/// Makes OleInitialize fail with `failure` (S_OK: succeed again).
void SetOleInitializeFailure(HRESULT failure);

} // namespace testing

} // namespace com
