#pragma once

#include <win32/registry.h>

#include <string>

namespace com::detail {

/// The REG_SZ value `name` (null: the default value) of `root`\`path`; empty
/// when the key or value is missing or of another type.
std::wstring ReadRegistryString(HKEY root, const std::wstring& path, const wchar_t* name);

} // namespace com::detail
