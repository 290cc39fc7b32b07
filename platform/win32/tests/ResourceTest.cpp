/*
 * Checks resource lookup, global memory blocks and the program's module name. A resource is found
 * by module, type and id, then loaded and locked to reach its bytes, with its size asked for
 * separately. The tests rely on resources compiled into the test program and into a second module,
 * Other.dll. Memory blocks are followed through locking, growing and freeing.
 */
#include <win32/error.h>
#include <win32/resource.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The bytes carry no terminator to rely on, so the length comes from SizeofResource. Null data
// gives an empty string.
std::string Bytes(HMODULE module, HRSRC resource)
{
    const void* data = LockResource(LoadResource(module, resource));
    return data ? std::string(static_cast<const char*>(data), SizeofResource(module, resource)) : std::string();
}

TEST(ResourceTest, FindsCompiledFilesByModuleTypeAndId)
{
    HRSRC text = FindResourceW(nullptr, MAKEINTRESOURCEW(101), RT_RCDATA);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Bytes(nullptr, text), "narration");
    // RT_RCDATA is type 10, so both spellings lead to the same handle.
    EXPECT_EQ(FindResourceW(GetModuleHandleW(nullptr), L"#101", MAKEINTRESOURCEW(10)), text)
        << "the program's module and a number written as text name the same resource";

    HRSRC custom = FindResourceW(nullptr, MAKEINTRESOURCEW(7), L"png");
    ASSERT_NE(custom, nullptr) << "text types compare without case";
    EXPECT_EQ(Bytes(nullptr, custom), "narration");

    HMODULE other = GetModuleHandleW(L"Other.dll");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, GetModuleHandleW(nullptr));
    // Id 101 exists in both modules with different content, so the module has to take part in the
    // lookup.
    EXPECT_EQ(Bytes(other, FindResourceW(other, MAKEINTRESOURCEW(101), RT_RCDATA)), "other module");
}

TEST(ResourceTest, EmptyResourceHasSizeZeroButLoads)
{
    HRSRC empty = FindResourceW(nullptr, MAKEINTRESOURCEW(102), RT_RCDATA);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SizeofResource(nullptr, empty), 0u);
    EXPECT_NE(LoadResource(nullptr, empty), nullptr);
}

TEST(ResourceTest, MissingResourcesReportWhatIsMissing)
{
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(999), RT_RCDATA), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    // Id 101 exists, but not under this type. The missing type is reported, not the missing name.
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(101), RT_DIALOG), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
    EXPECT_EQ(GetModuleHandleW(L"missing.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
}

TEST(GlobalMemoryTest, MovableBlocksLockToTheirBytes)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 4u);
    auto* bytes = static_cast<BYTE*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    // A movable block's handle is not its address; the bytes are reached through GlobalLock.
    EXPECT_NE(static_cast<void*>(bytes), block);
    EXPECT_EQ(bytes[3], 0);
    std::memcpy(bytes, "abcd", 4);
    // The second lock raises the count to 2. The first unlock leaves 1 and returns true, the next
    // reaches 0 and returns false.
    EXPECT_TRUE(GlobalLock(block));
    EXPECT_TRUE(GlobalUnlock(block)) << "still locked once";
    EXPECT_FALSE(GlobalUnlock(block));
    ASSERT_EQ(GlobalReAlloc(block, 6, GMEM_MOVEABLE), block);
    // Locked again because the bytes may have moved, while the handle stays the same. The two
    // added bytes read as zero.
    bytes = static_cast<BYTE*>(GlobalLock(block));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 6), std::string("abcd\0\0", 6));
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(GlobalFree(block), block) << "already freed";
    EXPECT_EQ(GlobalSize(block), 0u);
}

TEST(GlobalMemoryTest, FixedBlockIsItsOwnAddress)
{
    HGLOBAL block = GlobalAlloc(GPTR, 0);
    // Even a block of size zero gets an address of its own, so null is left to mean failure.
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalLock(block), block);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

} // namespace

TEST(ResourceTest, TheProgramsFileNameIsItsPathInTheWindowsForm)
{
    wchar_t name[4096] = {};
    const DWORD length = GetModuleFileNameW(nullptr, name, 4096);
    ASSERT_GT(length, 3u);
    EXPECT_EQ(std::wstring(name, 3), L"Z:\\");
    EXPECT_EQ(length, std::wcslen(name));
    EXPECT_EQ(GetModuleFileNameW(GetModuleHandleW(nullptr), name, 4096), length);
    wchar_t small[4] = {};
    // Room for 4 holds three characters and the NUL. The full buffer size comes back instead of a
    // length, and the error tells that the name was cut.
    EXPECT_EQ(GetModuleFileNameW(nullptr, small, 4), 4u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(std::wstring(small), L"Z:\\");
}
