/*
 * Adds and removes the registry entries for the editor's application id, class and type library.
 * Both directions run the same two scripts through a registrar with the same kinds of
 * replacements. Every part is attempted even when an earlier one failed, and the result is true
 * only if all succeeded.
 */
#include <tamberly/ServerRegistration.h>

#include <tamberly/EditorInterfaces.h>

#include <atl/registrar.h>
#include <com/com_ptr.h>
#include <com/combase.h>
#include <com/typelib.h>

#include <win32/error.h>
#include <win32/resource.h>

namespace libtamberly {

namespace {

std::wstring GuidText(const GUID& guid)
{
    // A GUID in braces takes 38 characters and a terminator, so 40 are enough.
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

ATL::CRegistrar Registrar(const std::wstring& modulePath, bool perUser)
{
    ATL::CRegistrar registrar;
    registrar.AddReplacement(L"APPID", GuidText(APPID_Tamberly));
    registrar.AddReplacement(L"CLSID", GuidText(CLSID_Editor));
    registrar.AddReplacement(L"LIBID", GuidText(LIBID_CorvaleTamberlyLib));
    registrar.AddReplacement(L"MODULE", modulePath);
    registrar.SetPerUser(perUser);
    return registrar;
}

} // namespace

bool RegisterServer(const std::wstring& modulePath, bool perUser)
{
    ATL::CRegistrar registrar = Registrar(modulePath, perUser);
    const bool appId = SUCCEEDED(registrar.RegisterResource(kAppIdScript, true));
    const bool classes = SUCCEEDED(registrar.RegisterResource(kClassScript, true));
    // The library is this program's resource, registered under the path given.
    CComPtr<ITypeLib> library;
    const bool typeLibrary = SUCCEEDED(LoadTypeLib(ModulePath().c_str(), &library.p)) &&
                             SUCCEEDED(RegisterTypeLib(library, modulePath.c_str(), L""));
    return appId && classes && typeLibrary;
}

bool UnregisterServer(bool perUser)
{
    ATL::CRegistrar registrar = Registrar(ModulePath(), perUser);
    const bool classes = SUCCEEDED(registrar.RegisterResource(kClassScript, false));
    const HRESULT library = UnRegisterTypeLib(LIBID_CorvaleTamberlyLib, 1, 0, 0, SYS_WIN32);
    // A library that is not registered counts as removed, so unregistering twice does not fail on
    // this step.
    const bool typeLibrary = SUCCEEDED(library) || library == TYPE_E_LIBNOTREGISTERED;
    // The script call stands first in the condition; behind the flags it would be skipped whenever
    // one of them is false.
    return SUCCEEDED(registrar.RegisterResource(kAppIdScript, false)) && classes && typeLibrary;
}

std::wstring ModulePath()
{
    wchar_t path[4096] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, 4096);
    // A path that does not fit returns the full buffer size, 4096, and gives an empty string
    // instead of a cut path.
    return length > 0 && length < 4096 ? std::wstring(path, length) : std::wstring();
}

} // namespace libtamberly
