#include <atl/registrar.h>

#include <win32/error.h>
#include <win32/registry.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A class's keys as a server's script writes them.
constexpr wchar_t kScript[] = LR"(
HKCR
{
    Sample.Thing.1 = s 'Thing Class'
    {
        CLSID = s '%CLSID%'
    }
    NoRemove CLSID
    {
        ForceRemove %CLSID% = s 'Thing Class'
        {
            val AppID = s '%APPID%'
            'Local Server32' = s '%MODULE%'
            Programmable
            Count = d '42'
        }
    }
}
)";

class RegistrarTest : public ::testing::Test {
protected:
    RegistrarTest() { win32::ResetRegistryStore(); }
    ~RegistrarTest() override { win32::ResetRegistryStore(); }

    static std::wstring Read(HKEY root, const std::wstring& path, const wchar_t* name = nullptr)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return L"<missing>";
        wchar_t buffer[256] = {};
        DWORD size = sizeof buffer;
        DWORD type = 0;
        const LSTATUS status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
        RegCloseKey(key);
        if (status != ERROR_SUCCESS)
            return L"<none>";
        if (type == REG_DWORD) {
            DWORD number = 0;
            std::memcpy(&number, buffer, sizeof number);
            return L"dword " + std::to_wstring(number);
        }
        return buffer;
    }
    ATL::CRegistrar Registrar(bool perUser = false)
    {
        ATL::CRegistrar registrar;
        registrar.AddReplacement(L"CLSID", L"{11111111-2222-3333-4444-555555555555}");
        registrar.AddReplacement(L"APPID", L"{AAAAAAAA-2222-3333-4444-555555555555}");
        registrar.AddReplacement(L"MODULE", L"Z:\\opt\\sample\\server");
        registrar.SetPerUser(perUser);
        return registrar;
    }

    win32_testing::ScratchFolder folder_;
    win32_testing::ScopedEnvironment registry_{"WIN32_REGISTRY_DIR", folder_.LinuxPath().c_str()};
};

const std::wstring kClass = L"CLSID\\{11111111-2222-3333-4444-555555555555}";

TEST_F(RegistrarTest, RegisteringWritesKeysValuesAndReplacements)
{
    ASSERT_EQ(Registrar().Register(kScript), S_OK);
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, L"Sample.Thing.1"), L"Thing Class");
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, L"Sample.Thing.1\\CLSID"), L"{11111111-2222-3333-4444-555555555555}");
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, kClass), L"Thing Class");
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, kClass, L"AppID"), L"{AAAAAAAA-2222-3333-4444-555555555555}");
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, kClass + L"\\Local Server32"), L"Z:\\opt\\sample\\server");
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, kClass + L"\\Programmable"), L"<none>") << "a key without a value";
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, kClass + L"\\Count"), L"dword 42");
}

TEST_F(RegistrarTest, UnregisteringKeepsNoRemoveKeysAndTakesTheRestWhole)
{
    HKEY other = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, L"CLSID\\{other}", 0, nullptr, 0, KEY_WRITE, nullptr, &other, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(other);
    ASSERT_EQ(Registrar().Register(kScript), S_OK);
    // Something written below the class by another hand goes with it.
    HKEY extra = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, (kClass + L"\\Extra").c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                              &extra, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(extra);

    ASSERT_EQ(Registrar().Unregister(kScript), S_OK);
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, L"Sample.Thing.1"), L"<missing>");
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, kClass), L"<missing>");
    EXPECT_NE(Read(HKEY_CLASSES_ROOT, L"CLSID"), L"<missing>");
    EXPECT_NE(Read(HKEY_CLASSES_ROOT, L"CLSID\\{other}"), L"<missing>");
    EXPECT_EQ(Registrar().Unregister(kScript), S_OK) << "nothing left to remove is no failure";
}

TEST_F(RegistrarTest, PerUserClassesGoUnderTheUsersSoftwareClasses)
{
    ASSERT_EQ(Registrar(true).Register(kScript), S_OK);
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, L"Sample.Thing.1"), L"<missing>");
    EXPECT_EQ(Read(HKEY_CURRENT_USER, L"Software\\Classes\\Sample.Thing.1"), L"Thing Class");
    ASSERT_EQ(Registrar(true).Unregister(kScript), S_OK);
    EXPECT_EQ(Read(HKEY_CURRENT_USER, L"Software\\Classes\\Sample.Thing.1"), L"<missing>");
}

TEST_F(RegistrarTest, AMalformedScriptWritesNothing)
{
    const struct {
        const char* why;
        const wchar_t* script;
    } cases[] = {
        {"no closing brace", L"HKCR { Key = s 'x' { }"},
        {"an unknown root", L"HKXX { Key }"},
        {"an unknown replacement", L"HKCR { Key = s '%NOPE%' }"},
        {"an unclosed quote", L"HKCR { Key = s 'x }"},
        {"a value of no type", L"HKCR { Key = 'x' }"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(Registrar().Register(row.script), E_INVALIDARG);
        EXPECT_EQ(Read(HKEY_CLASSES_ROOT, L"Key"), L"<missing>");
    }
}

TEST_F(RegistrarTest, AScriptFromTheProgramsResources)
{
    ASSERT_EQ(Registrar().RegisterResource(300, true), S_OK);
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, L"Test.Thing"), L"Thing Class");
    ASSERT_EQ(Registrar().RegisterResource(300, false), S_OK);
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, L"Test.Thing"), L"<missing>");
    EXPECT_NE(Registrar().RegisterResource(301, true), S_OK);
}

} // namespace
