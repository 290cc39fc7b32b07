/*
 * Reads a type library from a line-based text resource, serves it through ITypeLib and ITypeInfo,
 * and enters it in or removes it from the registry. LoadTypeLib parses the text into an SLibrary
 * that a CTypeLib then owns; the CTypeInfo objects it hands out refer into that description and
 * hold a reference on the library. Registration works from the loaded description, while removal
 * needs only the GUID and version and finds the interfaces by searching the registry. Both build
 * their key paths with the same helpers, so the two must change together.
 */
#include <com/typelib.h>

#include "registry_string.h"

#include <com/combase.h>
#include <com/object.h>

#include <win32/error.h>
#include <win32/registry.h>
#include <win32/resource.h>
#include <win32/text.h>

#include <cwctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A method or an enum constant. For a constant, id holds its value and parameters stays empty; for
// a method, a parameter's index in the vector is the ID given to it as a named argument.
struct SMember {
    MEMBERID id = 0;
    std::wstring name;
    std::wstring help;
    std::vector<std::wstring> parameters;
};

// One type of the description. Enum lines carry no GUID, so guid is set only for interfaces and
// coclasses.
struct SType {
    TYPEKIND kind = TKIND_INTERFACE;
    std::wstring name;
    GUID guid{};
    std::wstring help;
    std::vector<SMember> members;
};

// The types keep the order of their lines, and that position is the index used by the ITypeLib
// methods.
struct SLibrary {
    std::wstring name;
    GUID guid{};
    WORD major = 0;
    WORD minor = 0;
    std::wstring help;
    std::vector<SType> types;
};

bool SameName(const std::wstring& a, const wchar_t* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    // Equal only if both texts end together: for "Add" and "Added" the loop stops at 3, where the
    // second still has a letter.
    return i == a.size() && !b[i];
}

/// The words of a line, a double-quoted text counting as one.
std::vector<std::wstring> Words(const std::wstring& line, bool& ok)
{
    std::vector<std::wstring> words;
    std::size_t at = 0;
    while (at < line.size()) {
        if (std::iswspace(line[at])) {
            ++at;
            continue;
        }
        // A # starts a comment only where a word could start; inside a word, as in a#b, it is an
        // ordinary character.
        if (line[at] == L'#')
            break;
        // The quotes are dropped, and an empty pair still yields an empty word, so a blank help
        // text keeps the word count that ParseDescription tests.
        if (line[at] == L'"') {
            const std::size_t end = line.find(L'"', at + 1);
            if (end == std::wstring::npos) {
                // ok is only ever set to false here, so the caller has to set it to true
                // beforehand.
                ok = false;
                return words;
            }
            words.push_back(line.substr(at + 1, end - at - 1));
            at = end + 1;
            continue;
        }
        std::size_t end = at;
        // Quotes have no meaning inside an unquoted word: a="b c" splits at the space into two
        // words.
        while (end < line.size() && !std::iswspace(line[end]))
            ++end;
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// Takes one item per line, chosen by its first word. An unknown item or a wrong number of words
// rejects the whole text, and so does the lack of a library line. On false the library may be
// partly filled and should be dropped.
bool ParseDescription(const std::wstring& text, SLibrary& library)
{
    std::wistringstream lines(text);
    std::wstring line;
    bool haveLibrary = false;
    while (std::getline(lines, line)) {
        bool ok = true;
        const std::vector<std::wstring> words = Words(line, ok);
        if (!ok)
            return false;
        if (words.empty())
            continue;
        const std::wstring& item = words[0];
        if (item == L"library" && words.size() == 5) {
            unsigned major = 0, minor = 0;
            // Both numbers are required: "1.2" converts two and passes, "1" converts one and
            // fails.
            if (FAILED(CLSIDFromString(words[2].c_str(), &library.guid)) ||
                std::swscanf(words[3].c_str(), L"%u.%u", &major, &minor) != 2)
                return false;
            library.name = words[1];
            library.major = static_cast<WORD>(major);
            library.minor = static_cast<WORD>(minor);
            library.help = words[4];
            haveLibrary = true;
        } else if (item == L"enum" && words.size() >= 2) {
            SType type;
            type.kind = TKIND_ENUM;
            type.name = words[1];
            // Each further word is a name and a decimal value: "enum Color Red=0 Blue=4" gives Red
            // with id 0 and Blue with id 4. A word without an equals sign fails the text.
            for (std::size_t i = 2; i < words.size(); ++i) {
                const std::size_t equals = words[i].find(L'=');
                if (equals == std::wstring::npos)
                    return false;
                SMember member;
                member.name = words[i].substr(0, equals);
                member.id = static_cast<MEMBERID>(std::wcstol(words[i].c_str() + equals + 1, nullptr, 10));
                type.members.push_back(member);
            }
            library.types.push_back(type);
        } else if (item == L"interface" && words.size() == 5) {
            SType type;
            type.name = words[1];
            if (FAILED(CLSIDFromString(words[2].c_str(), &type.guid)))
                return false;
            // A dual interface keeps the default kind TKIND_INTERFACE; any word other than these
            // two is an error.
            if (words[3] == L"dispinterface")
                type.kind = TKIND_DISPATCH;
            else if (words[3] != L"dual")
                return false;
            type.help = words[4];
            library.types.push_back(type);
        } else if (item == L"method" && words.size() >= 4) {
            // A method belongs to the type line most recently read, so the order of lines matters.
            // It is refused before any type, and after an enum or a coclass.
            if (library.types.empty() || library.types.back().kind == TKIND_ENUM ||
                library.types.back().kind == TKIND_COCLASS)
                return false;
            SMember member;
            member.id = static_cast<MEMBERID>(std::wcstol(words[1].c_str(), nullptr, 10));
            member.name = words[2];
            member.help = words[3];
            // The words after the help text are the parameter names in order: in "method 1 Add
            // Adds left right", left gets index 0 and right index 1.
            member.parameters.assign(words.begin() + 4, words.end());
            library.types.back().members.push_back(member);
        } else if (item == L"coclass" && words.size() == 6) {
            SType type;
            type.kind = TKIND_COCLASS;
            type.name = words[1];
            if (FAILED(CLSIDFromString(words[2].c_str(), &type.guid)))
                return false;
            type.help = words[3];
            library.types.push_back(type);
        } else {
            return false;
        }
    }
    return haveLibrary;
}

// Shared by the library, its types and their members. Each output is optional, and the strings are
// new allocations that the caller must free. The description has no help file or context, so these
// come back as null and 0.
HRESULT Documentation(const std::wstring& nameText, const std::wstring& helpText, BSTR* name, BSTR* docString,
                      DWORD* helpContext, BSTR* helpFile)
{
    if (name)
        *name = SysAllocString(nameText.c_str());
    if (docString)
        *docString = SysAllocString(helpText.c_str());
    if (helpContext)
        *helpContext = 0;
    if (helpFile)
        *helpFile = nullptr;
    return S_OK;
}

// The two classes need each other: a type holds its library, and the library creates types. The
// CTypeInfo members that use CTypeLib are therefore defined after both classes.
class CTypeLib;

// A view of one type in the library's description. It copies nothing, so its answers depend on the
// library staying alive.
class CTypeInfo : public com::Object<ITypeInfo> {
public:
    CTypeInfo(CTypeLib& library, UINT index);
    ~CTypeInfo() override;

    HRESULT GetTypeAttr(TYPEATTR** attributes) override
    {
        if (!attributes)
            return E_POINTER;
        // The member count goes into one of two neighbouring fields: an enum with three constants
        // gives 0 and 3, an interface with three methods gives 3 and 0.
        const bool isEnum = type_.kind == TKIND_ENUM;
        *attributes = new TYPEATTR{type_.guid,
                                   type_.kind,
                                   static_cast<WORD>(isEnum ? 0 : type_.members.size()),
                                   static_cast<WORD>(isEnum ? type_.members.size() : 0),
                                   0,
                                   0};
        return S_OK;
    }
    // Matches the new in GetTypeAttr, so only a pointer obtained there may be passed in.
    void ReleaseTypeAttr(TYPEATTR* attributes) override { delete attributes; }
    // The first name is the member, the others are parameters of that member. For a method Add
    // with id 7 and parameters left and right, the names "add" and "RIGHT" give 7 and 1.
    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override
    {
        if (!names || !ids || count == 0)
            return E_INVALIDARG;
        // Set in advance so that names which are not found read as unknown, also when the call
        // fails.
        for (UINT i = 0; i < count; ++i)
            ids[i] = DISPID_UNKNOWN;
        for (const SMember& member : type_.members) {
            if (!names[0] || !SameName(member.name, names[0]))
                continue;
            ids[0] = member.id;
            HRESULT result = S_OK;
            // Named arguments: a parameter's position.
            for (UINT i = 1; i < count; ++i) {
                for (std::size_t p = 0; p < member.parameters.size(); ++p)
                    if (names[i] && SameName(member.parameters[p], names[i]))
                        ids[i] = static_cast<MEMBERID>(p);
                // One unknown parameter does not end the search; the remaining names still get
                // their positions.
                if (ids[i] == DISPID_UNKNOWN)
                    result = DISP_E_UNKNOWNNAME;
            }
            return result;
        }
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT GetDocumentation(MEMBERID member, BSTR* name, BSTR* docString, DWORD* helpContext, BSTR* helpFile) override
    {
        // MEMBERID_NIL asks for the type itself rather than for one of its members.
        if (member == MEMBERID_NIL)
            return Documentation(type_.name, type_.help, name, docString, helpContext, helpFile);
        for (const SMember& found : type_.members)
            if (found.id == member)
                return Documentation(found.name, found.help, name, docString, helpContext, helpFile);
        return TYPE_E_ELEMENTNOTFOUND;
    }
    HRESULT GetContainingTypeLib(ITypeLib** library, UINT* index) override;

private:
    CTypeLib& library_;
    // Refers to an element of the library's types vector, so it is valid only while library_ is
    // held.
    const SType& type_;
    UINT index_;
};

// Owns the parsed description. No method changes it after construction, which keeps the references
// held by CTypeInfo objects valid.
class CTypeLib : public com::Object<ITypeLib> {
public:
    explicit CTypeLib(SLibrary library) : library_(std::move(library)) {}

    const SLibrary& Library() const { return library_; }
    UINT GetTypeInfoCount() override { return static_cast<UINT>(library_.types.size()); }
    // Builds a new CTypeInfo on each call, so two calls with the same index give different
    // objects.
    HRESULT GetTypeInfo(UINT index, ITypeInfo** info) override
    {
        if (!info)
            return E_POINTER;
        *info = nullptr;
        // The CTypeInfo constructor indexes the vector without a check, so the range has to be
        // tested here.
        if (index >= library_.types.size())
            return TYPE_E_ELEMENTNOTFOUND;
        *info = new CTypeInfo(*this, index);
        (*info)->AddRef();
        return S_OK;
    }
    HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) override
    {
        if (!info)
            return E_POINTER;
        // Enums are passed over because they have no GUID of their own; the first other type that
        // matches is returned.
        for (UINT i = 0; i < library_.types.size(); ++i)
            if (library_.types[i].kind != TKIND_ENUM && IsEqualGUID(library_.types[i].guid, guid))
                return GetTypeInfo(i, info);
        *info = nullptr;
        return TYPE_E_ELEMENTNOTFOUND;
    }
    HRESULT GetLibAttr(TLIBATTR** attributes) override
    {
        if (!attributes)
            return E_POINTER;
        *attributes = new TLIBATTR{library_.guid, 0, SYS_WIN32, library_.major, library_.minor};
        return S_OK;
    }
    void ReleaseTLibAttr(TLIBATTR* attributes) override { delete attributes; }
    HRESULT GetDocumentation(INT index, BSTR* name, BSTR* docString, DWORD* helpContext, BSTR* helpFile) override
    {
        // The index -1 stands for the library itself; other negative values are refused before the
        // cast to an unsigned type.
        if (index == -1)
            return Documentation(library_.name, library_.help, name, docString, helpContext, helpFile);
        if (index < 0 || static_cast<std::size_t>(index) >= library_.types.size())
            return TYPE_E_ELEMENTNOTFOUND;
        const SType& type = library_.types[static_cast<std::size_t>(index)];
        return Documentation(type.name, type.help, name, docString, helpContext, helpFile);
    }

private:
    SLibrary library_;
};

// A type keeps its library alive: it refers to the library's description.
CTypeInfo::CTypeInfo(CTypeLib& library, UINT index)
    : library_(library), type_(library.Library().types[index]), index_(index)
{
    // Paired with the Release in the destructor.
    library_.AddRef();
}

CTypeInfo::~CTypeInfo()
{
    // This may be the last reference and destroy the library, so neither library_ nor type_ may be
    // used after it.
    library_.Release();
}

// Either output may be null. The library comes with a reference of its own, which the caller
// releases.
HRESULT CTypeInfo::GetContainingTypeLib(ITypeLib** library, UINT* index)
{
    if (library) {
        *library = &library_;
        library_.AddRef();
    }
    if (index)
        *index = index_;
    return S_OK;
}

std::wstring GuidText(REFGUID guid)
{
    // A GUID in braces takes 38 characters and a terminator, so 40 are enough.
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

// Both parts are written in decimal, so 1 and 10 give "1.10". This text is a key name and is also
// compared as a value on removal.
std::wstring VersionText(WORD major, WORD minor)
{
    return std::to_wstring(major) + L"." + std::to_wstring(minor);
}

// Creates the key if it is missing. A null name sets the key's default value.
bool SetString(const std::wstring& path, const wchar_t* name, const std::wstring& value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    // The size is in bytes and includes the terminator, so a text of one character counts as two.
    const bool set = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    RegCloseKey(key);
    return set;
}

std::wstring ReadString(const std::wstring& path, const wchar_t* name)
{
    return com::detail::ReadRegistryString(HKEY_CLASSES_ROOT, path, name);
}

/// {00020424-0000-0000-C000-000000000046}: the marshaller of automation interfaces.
constexpr wchar_t kAutomationProxy[] = L"{00020424-0000-0000-C000-000000000046}";

} // namespace

// Finds a module that is already loaded and does not load one from disk. The caller receives one
// reference to the library.
HRESULT LoadTypeLib(LPCOLESTR file, ITypeLib** library)
{
    if (!file || !library)
        return E_INVALIDARG;
    *library = nullptr;
    HMODULE module = GetModuleHandleW(file);
    wchar_t program[4096] = {};
    const DWORD length = GetModuleFileNameW(nullptr, program, 4096);
    // The running program may be named by its full path; it must match the module's file name
    // exactly, including case.
    if (!module && length > 0 && std::wstring(file) == std::wstring(program, length))
        module = GetModuleHandleW(nullptr);
    if (!module)
        return TYPE_E_CANTLOADLIBRARY;
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), L"TYPELIB");
    if (!found)
        return TYPE_E_CANTLOADLIBRARY;
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    SLibrary description;
    // The resource is raw UTF-8 bytes, so its length is taken from SizeofResource and not from a
    // terminator.
    if (!ParseDescription(win32::Utf8ToWide(std::string(bytes, SizeofResource(module, found))), description))
        return TYPE_E_CANTLOADLIBRARY;
    *library = new CTypeLib(std::move(description));
    (*library)->AddRef();
    return S_OK;
}

HRESULT RegisterTypeLib(ITypeLib* library, LPCOLESTR fullPath, LPCOLESTR helpDir)
{
    // Registration needs the parsed description, so only a CTypeLib will do. A null library also
    // ends up as null here and is refused.
    auto* described = dynamic_cast<CTypeLib*>(library);
    if (!described || !fullPath)
        return E_INVALIDARG;
    const SLibrary& lib = described->Library();
    const std::wstring libid = GuidText(lib.guid);
    const std::wstring key = L"TypeLib\\" + libid + L"\\" + VersionText(lib.major, lib.minor);
    // The first write that fails stops the ones after it, including those in the loop below;
    // values already written stay in place.
    bool ok = SetString(key, nullptr, lib.help) && SetString(key + L"\\0\\win32", nullptr, fullPath) &&
              SetString(key + L"\\FLAGS", nullptr, L"0") &&
              SetString(key + L"\\HELPDIR", nullptr, helpDir ? helpDir : L"");
    for (const SType& type : lib.types) {
        // Only interfaces get an entry under Interface; enums and coclasses are left out.
        if (type.kind != TKIND_INTERFACE && type.kind != TKIND_DISPATCH)
            continue;
        const std::wstring interfaceKey = L"Interface\\" + GuidText(type.guid);
        ok = ok && SetString(interfaceKey, nullptr, type.name) &&
             SetString(interfaceKey + L"\\ProxyStubClsid32", nullptr, kAutomationProxy) &&
             SetString(interfaceKey + L"\\TypeLib", nullptr, libid) &&
             SetString(interfaceKey + L"\\TypeLib", L"Version", VersionText(lib.major, lib.minor));
    }
    return ok ? S_OK : TYPE_E_REGISTRYACCESS;
}

HRESULT UnRegisterTypeLib(REFGUID libid, WORD major, WORD minor, LCID, SYSKIND)
{
    const std::wstring libKey = L"TypeLib\\" + GuidText(libid);
    const std::wstring versionKey = libKey + L"\\" + VersionText(major, minor);
    HKEY version = nullptr;
    // Opened just to learn whether this version is registered, so that a missing one gets its own
    // error code.
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, versionKey.c_str(), 0, KEY_READ, &version) != ERROR_SUCCESS)
        return TYPE_E_LIBNOTREGISTERED;
    RegCloseKey(version);
    // The library's interfaces are those whose TypeLib key names it in that version.
    std::vector<std::wstring> interfaces;
    // The names are collected first and deleted later, because deleting keys during the
    // enumeration would shift the indexes.
    HKEY all = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L"Interface", 0, KEY_READ, &all) == ERROR_SUCCESS) {
        wchar_t name[64];
        DWORD length = 64;
        for (DWORD index = 0;
             RegEnumKeyExW(all, index, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
             ++index, length = 64) {
            const std::wstring key = std::wstring(L"Interface\\") + name + L"\\TypeLib";
            // GUID and version must both match, so an interface that now belongs to another
            // version of the library is kept.
            if (ReadString(key, nullptr) == GuidText(libid) && ReadString(key, L"Version") == VersionText(major, minor))
                interfaces.push_back(std::wstring(L"Interface\\") + name);
        }
        RegCloseKey(all);
    }
    for (const std::wstring& key : interfaces)
        RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    if (RegDeleteTreeW(HKEY_CLASSES_ROOT, versionKey.c_str()) != ERROR_SUCCESS)
        return TYPE_E_REGISTRYACCESS;
    // The library's key goes with its last version.
    HKEY remaining = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, libKey.c_str(), 0, KEY_READ, &remaining) == ERROR_SUCCESS) {
        wchar_t name[64];
        DWORD nameLength = 64;
        // Asking for the subkey at index 0 is enough to tell whether another version remains.
        const bool more =
            RegEnumKeyExW(remaining, 0, name, &nameLength, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
        RegCloseKey(remaining);
        if (!more)
            RegDeleteKeyW(HKEY_CLASSES_ROOT, libKey.c_str());
    }
    return S_OK;
}
