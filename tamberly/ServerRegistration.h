#pragma once

// The keys that make the program a COM local server: the AppID, the ProgIDs
// and the class with its LocalServer32 naming the program.

#include <string>

namespace libtamberly {

/// The registration scripts among the program's resources (type "REGISTRY").
constexpr unsigned int kAppIdScript = 101;
constexpr unsigned int kClassScript = 102;

/// Applies the scripts: the keys go under HKEY_CLASSES_ROOT, or for the current
/// user only under HKEY_CURRENT_USER\Software\Classes. False when a key could
/// not be written.
bool RegisterServer(const std::wstring& modulePath, bool perUser);
/// Takes back what the scripts wrote; the shared AppID and CLSID keys stay.
bool UnregisterServer(bool perUser);

/// The program's path as LocalServer32 names it.
std::wstring ModulePath();

} // namespace libtamberly
