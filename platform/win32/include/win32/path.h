#pragma once

// The one place where Windows path forms meet Linux paths. Drive Z: is the Linux
// root (Z:\home\ann\talk.pptx is /home/ann/talk.pptx); other drives and UNC
// paths name nothing here.

#include <string>

namespace win32 {

/// The full Windows form of a path: relative paths are taken from the current
/// directory, "/" becomes "\", "." and ".." are resolved in the text, repeated
/// separators collapse and one trailing separator is kept. Empty for an empty path.
std::wstring FullWindowsPath(const std::wstring& path);

/// The Linux path (UTF-8) of a Windows path; false for a path outside drive Z:.
bool ToLinuxPath(const std::wstring& path, std::string& linuxPath);

/// The Z: form of a Linux path; a relative one is taken from the current directory.
std::wstring FromLinuxPath(const std::string& linuxPath);

} // namespace win32
