#pragma once

// Resources compiled into the program (see cmake/Resources.cmake), found by
// module, type and name as Windows finds them. A type or name is a number made
// with MAKEINTRESOURCEW or a text; texts compare without regard to case.

#include <win32/memory.h>
#include <win32/user_types.h>

struct HRSRC__;
using HRSRC = HRSRC__*;

// Not constexpr: a reinterpret_cast is no constant expression.
inline bool IS_INTRESOURCE(const void* name)
{
    return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0;
}
inline LPWSTR MAKEINTRESOURCEW(ULONG_PTR id)
{
    return reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(id)));
}
#define MAKEINTRESOURCE MAKEINTRESOURCEW

inline const LPCWSTR RT_CURSOR = MAKEINTRESOURCEW(1);
inline const LPCWSTR RT_BITMAP = MAKEINTRESOURCEW(2);
inline const LPCWSTR RT_ICON = MAKEINTRESOURCEW(3);
inline const LPCWSTR RT_DIALOG = MAKEINTRESOURCEW(5);
inline const LPCWSTR RT_STRING = MAKEINTRESOURCEW(6);
inline const LPCWSTR RT_ACCELERATOR = MAKEINTRESOURCEW(9);
inline const LPCWSTR RT_RCDATA = MAKEINTRESOURCEW(10);
inline const LPCWSTR RT_GROUP_ICON = MAKEINTRESOURCEW(14);

/// The program's own module for null; a named module when resources were
/// compiled in under that name; null (ERROR_MOD_NOT_FOUND) otherwise.
HMODULE GetModuleHandleW(LPCWSTR moduleName);

/// The path of the program's file (Z: form) for the null module; a named
/// module's name otherwise. Returns the characters copied without the NUL; a
/// buffer too small gets what fits, ends in NUL, and the call returns `size`
/// with ERROR_INSUFFICIENT_BUFFER. 0 (ERROR_MOD_NOT_FOUND) for a module the process lacks.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR name, DWORD size);

/// Null module means the program. Null with ERROR_RESOURCE_TYPE_NOT_FOUND or
/// ERROR_RESOURCE_NAME_NOT_FOUND.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
/// The resource's bytes stay valid for the life of the process.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL resource);
DWORD SizeofResource(HMODULE module, HRSRC resource);
inline BOOL FreeResource(HGLOBAL)
{
    return FALSE;
}

namespace win32 {

/// One resource as the build compiles it in; types and names are texts, a
/// number written as "#" and its decimal digits.
struct ResourceEntry {
    const wchar_t* type;
    const wchar_t* name;
    const unsigned char* data;
    unsigned long size;
};

/// Called by the code that the build generates for each resource list; the
/// entries must live as long as the process. An empty module name is the
/// program. Returns true so that it can initialise a static.
bool RegisterResources(const wchar_t* module, const ResourceEntry* entries, unsigned long count);

} // namespace win32
