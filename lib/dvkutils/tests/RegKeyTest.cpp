/*
 * Checks a registry key wrapper against a store that lives in a scratch folder, so that no test
 * sees the values of another. Most tests write through the wrapper and read back; where a test
 * needs a value type, a size or a registry view of its own, it goes to the plain registry
 * functions instead. Together they fix when a read gives the stored value and when it gives the
 * caller's default, and which key is in use after an open, a failed open or a close.
 */
#include <dvkutils/reg_key.h>

#include <win32/error.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr const wchar_t* kOptions = L"Software\\Corvale Solutions\\Vendral 6\\Tamberly\\Options";

// Each test has a registry store of its own.
class RegKeyTest : public ::testing::Test {
protected:
    // The folder is declared before the variable because its path is the variable's value. The
    // reset runs in the body, when the variable is already set, so the store starts over in the
    // new folder.
    RegKeyTest() : registry_("WIN32_REGISTRY_DIR", folder_.LinuxPath().c_str()) { win32::ResetRegistryStore(); }
    // The body runs before the members are destroyed, so the store is reset while its folder and
    // the variable still exist.
    ~RegKeyTest() override { win32::ResetRegistryStore(); }

    // Stores the bytes just as given, creating the key if needed. The size is in bytes and decides
    // whether a terminating null is stored; a null name means the default value of the key.
    void SetRaw(const wchar_t* name, DWORD type, const void* data, DWORD size)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kOptions, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
        RegCloseKey(key);
    }

    win32_testing::ScratchFolder folder_;
    win32_testing::ScopedEnvironment registry_;
};

TEST_F(RegKeyTest, ValuesReadAcrossTypes)
{
    dvkutils::reg_key key;
    ASSERT_EQ(key.create(HKEY_CURRENT_USER, kOptions), ERROR_SUCCESS);
    ASSERT_TRUE(key.set_dword_value(26, L"Number"));
    ASSERT_TRUE(key.set_string_value(L"0x10", L"Hex"));
    ASSERT_TRUE(key.set_string_value(L"#1A", L"Hash"));
    ASSERT_TRUE(key.set_string_value(L"letters", L"Letters"));
    ASSERT_TRUE(key.set_string_value(L"Z:\\opt\\suite", L"Folder"));
    SetRaw(L"Binary", REG_BINARY, "\1\2", 2);

    // A number read as a string is written in lower-case hexadecimal without a prefix, so 26 gives
    // 1a.
    EXPECT_EQ(key.query_string_value(L"Number", L"default"), L"1a");
    EXPECT_EQ(key.query_string_value(L"Folder", L"default"), L"Z:\\opt\\suite");
    EXPECT_EQ(key.query_string_value(L"Missing", L"default"), L"default");
    // Binary data is neither text nor number, so both kinds of read treat it like a missing value.
    EXPECT_EQ(key.query_string_value(L"Binary", L"default"), L"default");
    EXPECT_EQ(key.query_dword_value(L"Number", 7), 26u);
    // Text read as a number may have the prefix 0x or #, both meaning hexadecimal.
    EXPECT_EQ(key.query_dword_value(L"Hex", 7), 16u);
    EXPECT_EQ(key.query_dword_value(L"Hash", 7), 26u);
    // The value exists and is text, so it is parsed, and having no digits it gives 0. The default
    // is not used here.
    EXPECT_EQ(key.query_dword_value(L"Letters", 7), 0u);
    EXPECT_EQ(key.query_dword_value(L"Missing", 7), 7u);
    EXPECT_EQ(key.query_dword_value(L"Binary", 7), 7u);
}

TEST_F(RegKeyTest, StringReadsStopAtTheFirstNulAndAtTheReturnedSize)
{
    // 5 letters, a null, 6 letters and a null make 13 characters, and the literal's own null is
    // the 14th. A string read returns only the first of the two strings.
    SetRaw(L"Multi", REG_MULTI_SZ, L"first\0second\0", 14 * sizeof(wchar_t));
    // Variables are not expanded on reading; the text comes back with its percent signs.
    SetRaw(L"Expand", REG_EXPAND_SZ, L"%TEMP%\\x", 9 * sizeof(wchar_t));
    SetRaw(nullptr, REG_SZ, L"default value", 14 * sizeof(wchar_t));
    // A value that fills the whole buffer without a terminator.
    const std::wstring full(65536, L'f');
    SetRaw(L"Full", REG_SZ, full.data(), static_cast<DWORD>(full.size() * sizeof(wchar_t)));
    const std::wstring longer(65537, L'l');
    SetRaw(L"Longer", REG_SZ, longer.data(), static_cast<DWORD>(longer.size() * sizeof(wchar_t)));

    dvkutils::reg_key key;
    ASSERT_EQ(key.open(HKEY_CURRENT_USER, kOptions, KEY_READ), ERROR_SUCCESS);
    EXPECT_EQ(key.query_string_value(L"Multi", L""), L"first");
    EXPECT_EQ(key.query_string_value(L"Expand", L""), L"%TEMP%\\x");
    EXPECT_EQ(key.query_string_value(nullptr, L""), L"default value");
    // No null is stored, so the end of the text can only come from the size that the registry
    // reports.
    EXPECT_EQ(key.query_string_value(L"Full", L"d"), full);
    // One character more than 65536 no longer fits, and the default is returned. The next line
    // reads the same value with a default of 70000 characters, which makes enough room for it.
    EXPECT_EQ(key.query_string_value(L"Longer", L"d"), L"d");
    EXPECT_EQ(key.query_string_value(L"Longer", std::wstring(70000, L'x')), longer);
}

TEST_F(RegKeyTest, StringsAreStoredWithTheirNul)
{
    dvkutils::reg_key key;
    ASSERT_EQ(key.create(HKEY_CURRENT_USER, kOptions), ERROR_SUCCESS);
    ASSERT_TRUE(key.set_string_value(L"abc", L"Text"));
    HKEY raw = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kOptions, 0, KEY_READ, &raw), ERROR_SUCCESS);
    DWORD type = 0;
    DWORD size = 0;
    ASSERT_EQ(RegQueryValueExW(raw, L"Text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    // The size is in bytes and covers three letters and the null.
    EXPECT_EQ(size, 4 * sizeof(wchar_t));
    RegCloseKey(raw);
}

TEST_F(RegKeyTest, ValuesSurviveAReopenOfTheStore)
{
    {
        // This key lives in its own block, so it is gone before the store is reset and the values
        // have to come from what was saved.
        dvkutils::reg_key key;
        ASSERT_EQ(key.create(HKEY_CURRENT_USER, kOptions), ERROR_SUCCESS);
        key.set_dword_value(0xDEADBEEF, L"Number");
        key.set_string_value(L"kept", L"Text");
    }
    win32::ResetRegistryStore();
    dvkutils::reg_key key;
    ASSERT_EQ(key.open(HKEY_CURRENT_USER, kOptions, KEY_READ), ERROR_SUCCESS);
    EXPECT_EQ(key.query_dword_value(L"Number", 0), 0xDEADBEEFu);
    EXPECT_EQ(key.query_string_value(L"Text", L""), L"kept");
}

TEST_F(RegKeyTest, OpeningAnotherKeyClosesThePreviousOne)
{
    dvkutils::reg_key key;
    // Closing a key that was never opened succeeds, reading from it gives the default and writing
    // to it fails.
    EXPECT_TRUE(key.close());
    EXPECT_EQ(key.query_string_value(L"Any", L"none"), L"none");
    EXPECT_FALSE(key.set_dword_value(1, L"Any"));

    ASSERT_EQ(key.create(HKEY_CURRENT_USER, L"Software\\First"), ERROR_SUCCESS);
    // Both keys get a value of the same name, so the number read back tells which key is in use.
    key.set_dword_value(1, L"Which");
    ASSERT_EQ(key.create(HKEY_CURRENT_USER, L"Software\\Second"), ERROR_SUCCESS);
    key.set_dword_value(2, L"Which");
    EXPECT_EQ(key.query_dword_value(L"Which", 0), 2u);

    // A failed open keeps the key in use.
    EXPECT_EQ(key.open(HKEY_CURRENT_USER, L"Software\\Missing", KEY_READ), static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(key.query_dword_value(L"Which", 0), 2u);
    ASSERT_EQ(key.open(HKEY_CURRENT_USER, L"Software\\First", KEY_READ), ERROR_SUCCESS);
    EXPECT_EQ(key.query_dword_value(L"Which", 0), 1u);
    EXPECT_TRUE(key.close());
    // The stored 1 is out of reach once the key is closed, so the default comes back.
    EXPECT_EQ(key.query_dword_value(L"Which", 0), 0u);
}

TEST_F(RegKeyTest, MachineKeyIsReadInEitherView)
{
    HKEY raw = nullptr;
    // The value is written in the 32-bit view only. Software keys of the machine are separate in
    // the two views, so the 64-bit open below must not find it.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Corvale Solutions\\Vendral 6", 0, nullptr, 0,
                              KEY_WRITE | KEY_WOW64_32KEY, nullptr, &raw, nullptr),
              ERROR_SUCCESS);
    // Six characters and the null.
    RegSetValueExW(raw, L"Installation Folder", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"Z:\\opt"),
                   7 * sizeof(wchar_t));
    RegCloseKey(raw);

    dvkutils::reg_key key;
    EXPECT_EQ(key.open(HKEY_LOCAL_MACHINE, L"Software\\Corvale Solutions\\Vendral 6", KEY_READ | KEY_WOW64_64KEY),
              static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    ASSERT_EQ(key.open(HKEY_LOCAL_MACHINE, L"Software\\Corvale Solutions\\Vendral 6", KEY_READ | KEY_WOW64_32KEY),
              ERROR_SUCCESS);
    EXPECT_EQ(key.query_string_value(L"Installation Folder", L""), L"Z:\\opt");
}

} // namespace
