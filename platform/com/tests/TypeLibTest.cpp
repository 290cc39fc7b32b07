/*
 * Checks reading a type library out of the running test program and writing it to the registry.
 * The first test asks the library and one of its interfaces for names, ids and attributes. The
 * second registers the library in a registry kept in a scratch folder, reads the keys back, and
 * unregisters it again.
 */
#include <com/typelib.h>

#include <com/com_ptr.h>
#include <com/combase.h>

#include <win32/error.h>
#include <win32/registry.h>
#include <win32/resource.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr IID kSample = com::MakeGuid("6B2F6E10-3C55-4C0E-9A57-0D7F6A0C3002");
constexpr GUID kLibrary = com::MakeGuid("6B2F6E10-3C55-4C0E-9A57-0D7F6A0C3001");

std::wstring ProgramPath()
{
    wchar_t path[4096] = {};
    // The returned length sets the size of the string, so a failed call, which returns 0, gives an
    // empty path.
    return std::wstring(path, GetModuleFileNameW(nullptr, path, 4096));
}

// Takes ownership of the string: it is copied and then freed, so the caller must not use it
// afterwards. Null gives an empty text.
std::wstring Take(BSTR text)
{
    std::wstring taken = text ? text : L"";
    SysFreeString(text);
    return taken;
}

TEST(TypeLibTest, TheProgramsLibraryAnswersNamesAndDocumentation)
{
    CComPtr<ITypeLib> library;
    ASSERT_EQ(LoadTypeLib(ProgramPath().c_str(), &library.p), S_OK);
    EXPECT_EQ(library->GetTypeInfoCount(), 4u);
    BSTR name = nullptr, help = nullptr;
    // Member id -1 asks for the documentation of the library itself and not of one of its types.
    ASSERT_EQ(library->GetDocumentation(-1, &name, &help, nullptr, nullptr), S_OK);
    EXPECT_EQ(Take(name), L"SampleLib");
    EXPECT_EQ(Take(help), L"Sample 2.1 Type Library");
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, kLibrary));
    EXPECT_EQ(attributes->wMajorVerNum, 2);
    EXPECT_EQ(attributes->wMinorVerNum, 1);
    // Attribute blocks belong to the object that handed them out and go back through it, not
    // through a general free function.
    library->ReleaseTLibAttr(attributes);

    CComPtr<ITypeInfo> sample;
    ASSERT_EQ(library->GetTypeInfoOfGuid(kSample, &sample.p), S_OK);
    // The first name is the method and the next one a parameter of it. The odd spelling shows that
    // case is ignored.
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"sTaRt"), const_cast<LPOLESTR>(L"INDEX")};
    MEMBERID ids[2] = {};
    ASSERT_EQ(sample->GetIDsOfNames(names, 2, ids), S_OK);
    EXPECT_EQ(ids[0], 1);
    // Parameters are numbered from 0, so 1 has nothing to do with the method's own id, which
    // happens to be 1 too.
    EXPECT_EQ(ids[1], 1) << "the second parameter";
    names[0] = const_cast<LPOLESTR>(L"Pause");
    EXPECT_EQ(sample->GetIDsOfNames(names, 1, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], DISPID_UNKNOWN);
    ASSERT_EQ(sample->GetDocumentation(2, &name, &help, nullptr, nullptr), S_OK);
    EXPECT_EQ(Take(name), L"Stop");
    EXPECT_EQ(Take(help), L"method Stop");
    EXPECT_EQ(sample->GetDocumentation(9, &name, nullptr, nullptr, nullptr), TYPE_E_ELEMENTNOTFOUND);
    TYPEATTR* type = nullptr;
    ASSERT_EQ(sample->GetTypeAttr(&type), S_OK);
    EXPECT_EQ(type->typekind, TKIND_INTERFACE);
    EXPECT_EQ(type->cFuncs, 2);
    sample->ReleaseTypeAttr(type);

    library = nullptr; // the type keeps its library
    CComPtr<ITypeLib> containing;
    ASSERT_EQ(sample->GetContainingTypeLib(&containing.p, nullptr), S_OK);
    EXPECT_EQ(containing->GetTypeInfoCount(), 4u);

    // Passing &library.p bypasses the smart pointer, which would not release an old value. It was
    // set to null above, so nothing is lost.
    EXPECT_EQ(LoadTypeLib(L"Z:\\nowhere\\other.exe", &library.p), TYPE_E_CANTLOADLIBRARY);
}

TEST(TypeLibTest, RegistrationWritesTheLibraryAndItsInterfacesAndTakesThemBack)
{
    win32_testing::ScratchFolder folder;
    win32_testing::ScopedEnvironment registry("WIN32_REGISTRY_DIR", folder.LinuxPath().c_str());
    win32::ResetRegistryStore();
    // Returns the named value of a key, or its default value when no name is given. A missing key
    // gives a marker text, so that it differs from a key whose value is empty.
    const auto read = [](const std::wstring& path, const wchar_t* name = nullptr) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return std::wstring(L"<missing>");
        wchar_t text[256] = {};
        // One character is held back from the size, so the zeroed array always ends in a NUL.
        DWORD size = sizeof text - sizeof(wchar_t);
        RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
        RegCloseKey(key);
        return std::wstring(text);
    };
    CComPtr<ITypeLib> library;
    ASSERT_EQ(LoadTypeLib(ProgramPath().c_str(), &library.p), S_OK);
    ASSERT_EQ(RegisterTypeLib(library, ProgramPath().c_str(), L""), S_OK);
    const std::wstring key = L"TypeLib\\{6B2F6E10-3C55-4C0E-9A57-0D7F6A0C3001}\\2.1";
    EXPECT_EQ(read(key), L"Sample 2.1 Type Library");
    EXPECT_EQ(read(key + L"\\0\\win32"), ProgramPath());
    const std::wstring events = L"Interface\\{6B2F6E10-3C55-4C0E-9A57-0D7F6A0C3003}";
    EXPECT_EQ(read(events), L"_ISampleEvents");
    EXPECT_EQ(read(events + L"\\TypeLib"), L"{6B2F6E10-3C55-4C0E-9A57-0D7F6A0C3001}");
    EXPECT_EQ(read(events + L"\\TypeLib", L"Version"), L"2.1");

    ASSERT_EQ(UnRegisterTypeLib(kLibrary, 2, 1, 0, SYS_WIN32), S_OK);
    // The key of the whole library must go, not just its 2.1 subkey, since no other version was
    // registered.
    EXPECT_EQ(read(L"TypeLib\\{6B2F6E10-3C55-4C0E-9A57-0D7F6A0C3001}"), L"<missing>");
    EXPECT_EQ(read(events), L"<missing>");
    // A second removal finds nothing and must say so.
    EXPECT_EQ(UnRegisterTypeLib(kLibrary, 2, 1, 0, SYS_WIN32), TYPE_E_LIBNOTREGISTERED);
    win32::ResetRegistryStore();
}

} // namespace
