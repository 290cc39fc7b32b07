#include <tamberly/ServerRegistration.h>

#include <tamberly/EditorInterfaces.h>

#include <atl/registrar.h>
#include <com/combase.h>

#include <win32/error.h>
#include <win32/text.h>

#include <unistd.h>

#include <climits>

namespace libtamberly {

namespace {

std::wstring GuidText(const GUID& guid)
{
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
    return SUCCEEDED(registrar.RegisterResource(kClassScript, true)) && appId;
}

bool UnregisterServer(bool perUser)
{
    ATL::CRegistrar registrar = Registrar(ModulePath(), perUser);
    const bool classes = SUCCEEDED(registrar.RegisterResource(kClassScript, false));
    return SUCCEEDED(registrar.RegisterResource(kAppIdScript, false)) && classes;
}

std::wstring ModulePath()
{
    char path[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return {};
    return win32::Utf8ToWide(std::string(path, static_cast<size_t>(length)));
}

} // namespace libtamberly
