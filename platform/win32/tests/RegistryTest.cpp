/*
 * Tests the registry calls against a store kept as one text file per root key in a scratch folder.
 * The fixture points WIN32_REGISTRY_DIR at that folder and resets the store around each test, so
 * nothing carries over. Tests that care about persistence write through key handles, reset the
 * store and open the keys again, which makes the data come from the file. Others cover views,
 * access rights, handle families, threads and deletion. Key handles are closed by the test that
 * opened them.
 */
#include <win32/registry.h>

#include <win32/error.h>
#include <win32/event.h>
#include <win32/file.h>
#include <win32/handle.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each test has a store of its own in a scratch folder.
class RegistryTest : public ::testing::Test {
protected:
    // The reset comes after both members are built, so the next registry call finds the new folder
    // and not data held from an earlier test.
    RegistryTest() : registry_("WIN32_REGISTRY_DIR", folder_.LinuxPath().c_str()) { win32::ResetRegistryStore(); }
    // The body runs before the members are destroyed, so the store is dropped while the folder and
    // the variable still exist.
    ~RegistryTest() override { win32::ResetRegistryStore(); }

    // Returns the raw text of one root's file, or an empty string if the file can't be opened. A
    // search expecting npos therefore also passes when there is no file.
    std::string StoreFile(const std::string& root) const
    {
        std::ifstream in(folder_.LinuxPath() + "/" + root + ".reg");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Creates the key or opens it if it exists. A failure is recorded without ending the test, and
    // the caller closes the handle.
    static HKEY Create(HKEY parent, const wchar_t* path, REGSAM access = KEY_READ | KEY_WRITE)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }

    // The size goes in and comes back in bytes, so it is divided to get characters. A stored NUL
    // stays part of the result: "32" written with its NUL reads back as 3 characters. Any error
    // gives "<failed>", including a value longer than the 256 character buffer.
    static std::wstring ReadString(HKEY key, const wchar_t* name)
    {
        wchar_t buffer[256] = {};
        DWORD size = sizeof buffer;
        DWORD type = 0;
        if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
            return L"<failed>";
        return std::wstring(buffer, size / sizeof(WCHAR));
    }

    // Must stay declared before registry_, whose initialiser reads this folder's path. Members are
    // built in declaration order and destroyed in reverse.
    win32_testing::ScratchFolder folder_;
    win32_testing::ScopedEnvironment registry_;
};

TEST_F(RegistryTest, CreateOpensExistingKeysWithoutCase)
{
    DWORD disposition = 0;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Maker\\App", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(key);
    // The same path in other letter case must reach the key made above, as the disposition shows.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"software\\MAKER\\app", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);

    HKEY parent = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Maker", 0, KEY_READ, &parent), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyExW(parent, L"App", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyExW(parent, L"Other", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // The variable still held the handle closed above, so null here proves that the failed open
    // wrote to it.
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(RegCloseKey(parent), ERROR_SUCCESS);
    // The first close ended the handle, so a second one is refused.
    EXPECT_EQ(RegCloseKey(parent), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, ValuesKeepTypesAndSizes)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Test");
    const DWORD number = 26;
    ASSERT_EQ(RegSetValueExW(key, L"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
    // Holds a non-ASCII letter, quotes and a backslash, characters that a quoted text format has
    // to encode or escape.
    const wchar_t text[] = L"caf\u00e9 \"quoted\" \\path";
    ASSERT_EQ(RegSetValueExW(key, L"Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text), ERROR_SUCCESS);
    const BYTE binary[] = {0, 1, 0xFF};
    // A null name means the key's unnamed default value. It is read back below with an empty name,
    // which means the same.
    ASSERT_EQ(RegSetValueExW(key, nullptr, 0, REG_BINARY, binary, 3), ERROR_SUCCESS);

    DWORD type = 0;
    DWORD size = 0;
    // Without a data buffer the call succeeds and reports the type and the size needed.
    ASSERT_EQ(RegQueryValueExW(key, L"text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, sizeof text); // the NUL counts, in bytes of WCHAR
    EXPECT_EQ(ReadString(key, L"Text"), std::wstring(text, sizeof text / sizeof(WCHAR)));

    DWORD read = 0;
    size = 4;
    ASSERT_EQ(RegQueryValueExW(key, L"Number", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(read, 26u);

    BYTE small[2];
    size = sizeof small;
    // Two bytes can't hold the three stored. The call fails but still raises size from 2 to 3 and
    // sets the type, so a caller can retry with a larger buffer.
    EXPECT_EQ(RegQueryValueExW(key, L"", nullptr, &type, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(RegQueryValueExW(key, L"Missing", nullptr, &type, small, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, ValuesSurviveAReopenOfTheStore)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Keep");
    // A line break inside a value has to survive a file that is itself made of lines.
    const wchar_t text[] = L"line\none";
    // The literal ends in a NUL of its own after the written one, so a, NUL, b, NUL, NUL make 5
    // characters.
    RegSetValueExW(key, L"Multi", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(L"a\0b\0"), 5 * sizeof(WCHAR));
    RegSetValueExW(key, L"Odd", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    // Stored without a NUL. The read below expects exactly two characters, so none may be added on
    // the way through the file.
    RegSetValueExW(key, L"Bare", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"xy"), 2 * sizeof(WCHAR));
    // The top bit is set and most digits are letters, which tests unsigned handling and the
    // lower-case form in the file.
    const DWORD number = 0xABCDEF01;
    RegSetValueExW(key, L"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
    // A key without values or sub-keys needs a section of its own in the file, or it would be gone
    // after the reset.
    RegCloseKey(Create(HKEY_CURRENT_USER, L"Software\\Keep\\Empty"));
    RegCloseKey(key);

    const std::string file = StoreFile("HKEY_CURRENT_USER");
    EXPECT_EQ(file.rfind("REGEDIT4\n", 0), 0u);
    EXPECT_NE(file.find("[HKEY_CURRENT_USER\\Software\\Keep]\n"), std::string::npos);
    EXPECT_NE(file.find("\"Number\"=dword:abcdef01\n"), std::string::npos);
    EXPECT_NE(file.find("[HKEY_CURRENT_USER\\Software\\Keep\\Empty]\n"), std::string::npos);

    // Drops what is held in memory, so the checks below read what the file kept.
    win32::ResetRegistryStore();
    key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Keep", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(ReadString(key, L"Multi"), std::wstring(L"a\0b\0\0", 5));
    EXPECT_EQ(ReadString(key, L"Odd"), std::wstring(text, sizeof text / sizeof(WCHAR)));
    EXPECT_EQ(ReadString(key, L"Bare"), L"xy");
    DWORD read = 0;
    DWORD size = 4;
    RegQueryValueExW(key, L"Number", nullptr, nullptr, reinterpret_cast<BYTE*>(&read), &size);
    EXPECT_EQ(read, number);
    HKEY empty = nullptr;
    EXPECT_EQ(RegOpenKeyExW(key, L"Empty", 0, KEY_READ, &empty), ERROR_SUCCESS);
    RegCloseKey(empty);
    RegCloseKey(key);
}

TEST_F(RegistryTest, ReadsAFileWrittenByHand)
{
    // The stream is a temporary, closed at the end of this statement and so complete before the
    // first open reads it. The text has CRLF line ends, doubled backslashes and a hex value
    // continued on a second line.
    std::ofstream(folder_.LinuxPath() + "/HKEY_LOCAL_MACHINE.reg")
        << "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Maker]\r\n\"Folder\"=\"Z:\\\\opt\\\\maker\"\r\n"
           "\"Bytes\"=hex:01,\\\r\n  02\r\n";
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Maker", 0, KEY_READ, &key), ERROR_SUCCESS);
    // The path has 12 characters; the thirteenth is the NUL that reading a quoted string adds.
    EXPECT_EQ(ReadString(key, L"Folder"), std::wstring(L"Z:\\opt\\maker\0", 13));
    BYTE bytes[4] = {};
    DWORD size = sizeof bytes;
    EXPECT_EQ(RegQueryValueExW(key, L"Bytes", nullptr, nullptr, bytes, &size), ERROR_SUCCESS);
    // One byte stands on either side of the continuation, so 2 shows that both lines were joined.
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(bytes[1], 2);
    RegCloseKey(key);
}

TEST_F(RegistryTest, ViewsAreSeparateSubtrees)
{
    // With the 32-bit flag, Software\Maker is kept under Software\Wow6432Node\Maker. The 64-bit
    // view must not find it at the plain path, while the full path reaches it without a flag.
    HKEY key32 = Create(HKEY_LOCAL_MACHINE, L"Software\\Maker", KEY_ALL_ACCESS | KEY_WOW64_32KEY);
    RegSetValueExW(key32, L"View", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"32"), 3 * sizeof(WCHAR));
    RegCloseKey(key32);

    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Maker", 0, KEY_READ | KEY_WOW64_64KEY, &key),
              ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Wow6432Node\\Maker", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(ReadString(key, L"View"), std::wstring(L"32\0", 3));
    RegCloseKey(key);
    // A key of the 32-bit view opens its sub-keys in that view.
    HKEY software = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software", 0, KEY_READ | KEY_WOW64_32KEY, &software), ERROR_SUCCESS);
    // No view flag is passed here: the view comes from the parent handle. In the default view this
    // open would fail, since Maker exists only under Wow6432Node.
    EXPECT_EQ(RegOpenKeyExW(software, L"Maker", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    RegCloseKey(software);
}

TEST_F(RegistryTest, AccessRightsAreEnforced)
{
    RegCloseKey(Create(HKEY_CURRENT_USER, L"Software\\Locked"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Locked", 0, KEY_READ, &key), ERROR_SUCCESS);
    const DWORD number = 1;
    // KEY_READ doesn't include the right to set values, though the key was created with write
    // access through another handle. Rights belong to the handle.
    EXPECT_EQ(RegSetValueExW(key, L"N", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4),
              static_cast<LSTATUS>(ERROR_ACCESS_DENIED));
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Locked", 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    DWORD size = 4;
    // N was never stored, as the write above was refused. Access denied instead of file not found
    // shows that rights are checked before the name is looked up.
    EXPECT_EQ(RegQueryValueExW(key, L"N", nullptr, nullptr, nullptr, &size), static_cast<LSTATUS>(ERROR_ACCESS_DENIED));
    RegCloseKey(key);
}

TEST_F(RegistryTest, KeysAreNoHandlesOfOtherFamilies)
{
    // Three handle families are open at once: a kernel object, a registry key and a file search.
    // Each has its own closing call.
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Family");
    WIN32_FIND_DATAW found{};
    HANDLE find = FindFirstFileW(folder_.Path(L"*").c_str(), &found);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    // Each call is given a handle of another family; none may close anything.
    EXPECT_FALSE(CloseHandle(reinterpret_cast<HANDLE>(key)));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(CloseHandle(find));
    EXPECT_FALSE(FindClose(event));
    EXPECT_FALSE(FindClose(reinterpret_cast<HANDLE>(key)));
    EXPECT_EQ(RegCloseKey(static_cast<HKEY>(event)), static_cast<LSTATUS>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(RegCloseKey(static_cast<HKEY>(find)), static_cast<LSTATUS>(ERROR_INVALID_HANDLE));
    // The real uses and closes from here on show that all three handles survived the wrong calls.
    EXPECT_TRUE(SetEvent(event));
    EXPECT_EQ(ReadString(key, L"missing"), L"<failed>");
    EXPECT_TRUE(FindNextFileW(find, &found));
    EXPECT_TRUE(FindClose(find));
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_TRUE(CloseHandle(event));
}

TEST_F(RegistryTest, ThreadsWritingAtOnceLoseNothing)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Busy");
    std::vector<std::thread> threads;
    for (DWORD t = 0; t < 4; ++t) {
        // The threads share one key handle, but t is part of the value name, so no two write the
        // same value. Thread 2 in round 7 writes v2_7, and 100 values result.
        threads.emplace_back([key, t] {
            for (DWORD i = 0; i < 25; ++i) {
                const std::wstring name = L"v" + std::to_wstring(t) + L"_" + std::to_wstring(i);
                RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), 4);
            }
        });
    }
    // The threads use the handle, so they have to finish before it is closed.
    for (auto& thread : threads)
        thread.join();
    RegCloseKey(key);

    // Reading back from the file shows that the last save held the values of all threads, not just
    // those of the thread that saved last.
    win32::ResetRegistryStore();
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Busy", 0, KEY_READ, &key), ERROR_SUCCESS);
    for (DWORD t = 0; t < 4; ++t) {
        for (DWORD i = 0; i < 25; ++i) {
            const std::wstring name = L"v" + std::to_wstring(t) + L"_" + std::to_wstring(i);
            // The stored numbers run from 0 to 24, so 99 can't be mistaken for a value that was
            // read.
            DWORD read = 99;
            DWORD size = 4;
            EXPECT_EQ(RegQueryValueExW(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&read), &size),
                      ERROR_SUCCESS);
            EXPECT_EQ(read, i);
        }
    }
    RegCloseKey(key);
}

} // namespace

namespace {

// Adds helpers for listing and probing keys; the scratch store comes from the base fixture.
class RegistryDeletionTest : public RegistryTest {
protected:
    /// The names of the key's sub-keys, in the order they are enumerated.
    static std::vector<std::wstring> SubKeys(HKEY key)
    {
        std::vector<std::wstring> names;
        for (DWORD index = 0;; ++index) {
            wchar_t name[64];
            // Set anew in each round, because the call replaces the capacity with the length of
            // the name it returned. Left alone, "beta" would leave 4 for the next name.
            DWORD length = 64;
            const LSTATUS status = RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
            if (status != ERROR_SUCCESS) {
                // Running out of items is the expected end. Another error is recorded as a
                // failure, and the names found so far are returned.
                EXPECT_EQ(status, static_cast<LSTATUS>(ERROR_NO_MORE_ITEMS));
                return names;
            }
            EXPECT_EQ(length, std::wcslen(name));
            names.push_back(name);
        }
    }
    // Looks under HKEY_CLASSES_ROOT only, and closes the handle it opened so that probing leaves
    // nothing behind.
    static bool Exists(const wchar_t* path)
    {
        HKEY key = nullptr;
        const bool found = RegOpenKeyExW(HKEY_CLASSES_ROOT, path, 0, KEY_READ, &key) == ERROR_SUCCESS;
        if (found)
            RegCloseKey(key);
        return found;
    }
};

TEST_F(RegistryDeletionTest, EnumerationGivesTheDirectSubKeysByName)
{
    // Created out of order. Alpha comes into being only as the parent of deep, and must be listed
    // once, without its child; Other lies outside Classes.
    for (const wchar_t* path : {L"Classes\\beta", L"Classes\\Alpha\\deep", L"Classes\\gamma", L"Other"})
        RegCloseKey(Create(HKEY_CLASSES_ROOT, path));
    HKEY classes = Create(HKEY_CLASSES_ROOT, L"Classes");
    EXPECT_EQ(SubKeys(classes), (std::vector<std::wstring>{L"Alpha", L"beta", L"gamma"}));
    wchar_t small[3];
    DWORD length = 3;
    EXPECT_EQ(RegEnumKeyExW(classes, 0, small, &length, nullptr, nullptr, nullptr, nullptr),
              static_cast<LSTATUS>(ERROR_MORE_DATA))
        << "\"Alpha\" and its NUL need 6";
    HKEY readOnly = nullptr;
    // KEY_QUERY_VALUE allows reading values but not listing sub-keys, which is a separate right.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"Classes", 0, KEY_QUERY_VALUE, &readOnly), ERROR_SUCCESS);
    length = 64;
    wchar_t name[64];
    EXPECT_EQ(RegEnumKeyExW(readOnly, 0, name, &length, nullptr, nullptr, nullptr, nullptr),
              static_cast<LSTATUS>(ERROR_ACCESS_DENIED));
    RegCloseKey(readOnly);
    RegCloseKey(classes);
}

TEST_F(RegistryDeletionTest, AKeyGoesOnlyWithoutSubKeysATreeWithThem)
{
    RegCloseKey(Create(HKEY_CLASSES_ROOT, L"App\\Sub\\Leaf"));
    // Stays open through the deletions below, to show what a handle does once its key is gone.
    HKEY app = Create(HKEY_CLASSES_ROOT, L"App");
    EXPECT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, L"App"), static_cast<LSTATUS>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, L"App\\Sub\\Leaf"), ERROR_SUCCESS);
    EXPECT_FALSE(Exists(L"App\\Sub\\Leaf"));
    EXPECT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, L"App\\Sub\\Leaf"), static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));

    // Only Leaf was deleted, so Sub is still there and gets its child back. That gives the tree
    // deletion more than one level to remove.
    RegCloseKey(Create(HKEY_CLASSES_ROOT, L"App\\Sub\\Leaf"));
    RegCloseKey(Create(HKEY_CLASSES_ROOT, L"Apple")); // shares the start of the name only
    // The name is matched without case and as a whole component, so app removes App but not Apple.
    EXPECT_EQ(RegDeleteTreeW(HKEY_CLASSES_ROOT, L"app"), ERROR_SUCCESS);
    EXPECT_FALSE(Exists(L"App"));
    EXPECT_FALSE(Exists(L"App\\Sub"));
    EXPECT_TRUE(Exists(L"Apple"));
    const wchar_t value[] = L"x";
    EXPECT_EQ(RegSetValueExW(app, L"v", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value),
              static_cast<LSTATUS>(ERROR_KEY_DELETED))
        << "a handle on a deleted key";
    RegCloseKey(app);
    // The deletion has to reach the file too, or the keys would return with the next load.
    EXPECT_EQ(StoreFile("HKEY_CLASSES_ROOT").find("App\\Sub"), std::string::npos);
}

TEST_F(RegistryDeletionTest, ATreeWithoutASubKeyEmptiesTheKeyItself)
{
    HKEY key = Create(HKEY_CLASSES_ROOT, L"Keep");
    RegCloseKey(Create(HKEY_CLASSES_ROOT, L"Keep\\Child"));
    const wchar_t value[] = L"data";
    ASSERT_EQ(RegSetValueExW(key, L"name", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value),
              ERROR_SUCCESS);
    // With a null sub-key the handle's own key is emptied but kept, so the handle stays valid and
    // is closed as usual.
    EXPECT_EQ(RegDeleteTreeW(key, nullptr), ERROR_SUCCESS);
    EXPECT_TRUE(Exists(L"Keep"));
    EXPECT_FALSE(Exists(L"Keep\\Child"));
    EXPECT_EQ(ReadString(key, L"name"), L"<failed>");
    RegCloseKey(key);
}

TEST_F(RegistryDeletionTest, DeletingAValue)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Test");
    const wchar_t value[] = L"data";
    ASSERT_EQ(RegSetValueExW(key, L"Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value),
              ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(key, L"NAME"), ERROR_SUCCESS);
    EXPECT_EQ(ReadString(key, L"Name"), L"<failed>");
    EXPECT_EQ(RegDeleteValueW(key, L"Name"), static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
    HKEY readOnly = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Test", 0, KEY_READ, &readOnly), ERROR_SUCCESS);
    // The value is already gone, so the error shows again that the handle's rights are checked
    // first.
    EXPECT_EQ(RegDeleteValueW(readOnly, L"Name"), static_cast<LSTATUS>(ERROR_ACCESS_DENIED));
    RegCloseKey(readOnly);
    RegCloseKey(key);
}

} // namespace
