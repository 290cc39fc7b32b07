#include <tamberly/ServerRegistration.h>

#include <tamberly/EditorInterfaces.h>

#include <com/combase.h>
#include <dvkutils/reg_key.h>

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

class Writer {
public:
    explicit Writer(bool perUser)
        : root_(perUser ? HKEY_CURRENT_USER : HKEY_CLASSES_ROOT), prefix_(perUser ? L"Software\\Classes\\" : L"")
    {
    }

    /// Sets the value (the default one for a null name) of the key, creating it.
    void Set(const std::wstring& key, const wchar_t* name, const std::wstring& value)
    {
        dvkutils::reg_key opened;
        if (opened.create(root_, (prefix_ + key).c_str()) != ERROR_SUCCESS) {
            ok_ = false;
            return;
        }
        if (!value.empty() || name)
            ok_ = opened.set_string_value(value.c_str(), name) && ok_;
    }
    void Create(const std::wstring& key) { Set(key, nullptr, L""); }
    bool Ok() const { return ok_; }

private:
    HKEY root_;
    std::wstring prefix_;
    bool ok_ = true;
};

} // namespace

bool RegisterServer(const std::wstring& modulePath, bool perUser)
{
    const std::wstring appId = GuidText(APPID_Tamberly);
    const std::wstring clsid = GuidText(CLSID_Editor);
    const std::wstring libId = GuidText(LIBID_CorvaleTamberlyLib);
    Writer w(perUser);
    w.Set(L"AppID\\" + appId, nullptr, L"CorvaleTamberly");
    w.Set(L"AppID\\tamberly.EXE", L"AppID", appId);

    const std::wstring progId = kEditorProgId;
    const std::wstring independent = kEditorVersionIndependentProgId;
    w.Set(progId, nullptr, L"Editor Class");
    w.Set(progId + L"\\CLSID", nullptr, clsid);
    w.Set(independent, nullptr, L"Editor Class");
    w.Set(independent + L"\\CLSID", nullptr, clsid);
    w.Set(independent + L"\\CurVer", nullptr, progId);

    const std::wstring classKey = L"CLSID\\" + clsid;
    w.Set(classKey, nullptr, L"Editor Class");
    w.Set(classKey, L"AppID", appId);
    w.Set(classKey + L"\\ProgID", nullptr, progId);
    w.Set(classKey + L"\\VersionIndependentProgID", nullptr, independent);
    w.Create(classKey + L"\\Programmable");
    w.Set(classKey + L"\\LocalServer32", nullptr, modulePath);
    w.Set(classKey + L"\\TypeLib", nullptr, libId);
    return w.Ok();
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
