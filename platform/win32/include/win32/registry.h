#pragma once

// The registry: one REGEDIT4 text file per root key in the folder named by
// WIN32_REGISTRY_DIR (default $XDG_CONFIG_HOME/win32-registry, else
// ~/.config/win32-registry). Every change rewrites its file atomically; the
// store is safe between threads and notices files changed by other processes.
// Key and value names are compared without case. String data is counted in
// bytes of WCHAR (4 bytes a character here).

#include <win32/file.h>
#include <win32/time.h>
#include <win32/types.h>

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LSTATUS = LONG;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000u));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001u));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002u));

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
/// The views: the 32-bit view of HKEY_LOCAL_MACHINE\Software and of
/// HKEY_CLASSES_ROOT is the subtree Wow6432Node; the default view is the 64-bit one.
constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

/// Opens a key, creating it and its missing parents; `disposition` (optional)
/// tells which. Close the key with RegCloseKey.
LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM desired,
                        const LPSECURITY_ATTRIBUTES securityAttributes, PHKEY result, LPDWORD disposition);

/// ERROR_FILE_NOT_FOUND for a missing key.
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, PHKEY result);

/// A null or empty name is the key's default value. Without a buffer, or with a
/// buffer too small (ERROR_MORE_DATA), `dataSize` receives the size needed.
/// ERROR_FILE_NOT_FOUND for a missing value; ERROR_ACCESS_DENIED without
/// KEY_QUERY_VALUE.
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, BYTE* data, LPDWORD dataSize);

/// Stores the bytes as given (string data is kept in whole WCHARs). ERROR_ACCESS_DENIED
/// without KEY_SET_VALUE.
LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);

LSTATUS RegCloseKey(HKEY key);

/// Deletes a key that has no sub-keys, with its values: ERROR_ACCESS_DENIED
/// while it has sub-keys, ERROR_FILE_NOT_FOUND when it is missing. Handles
/// still open on it answer ERROR_KEY_DELETED.
LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey);

/// Deletes the sub-key with everything below it; a null or empty sub-key
/// empties `key` itself (its sub-keys and values go, the key stays).
LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey);

/// The name of the `index`-th sub-key (in the order of their names without
/// case); `nameLength` holds the buffer's size in characters and receives the
/// name's length without its NUL. ERROR_NO_MORE_ITEMS past the last,
/// ERROR_MORE_DATA for a buffer too small. Needs KEY_ENUMERATE_SUB_KEYS.
/// `keyClass` (an empty text) and `lastWriteTime` (zero) are optional.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved, LPWSTR keyClass,
                      LPDWORD classLength, FILETIME* lastWriteTime);

/// ERROR_FILE_NOT_FOUND for a missing value; needs KEY_SET_VALUE.
LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName);

namespace win32 {

/// Forgets what the store has read, so that the next call reads the files again
/// (from the folder WIN32_REGISTRY_DIR names then). Open keys stay usable.
void ResetRegistryStore();

} // namespace win32
