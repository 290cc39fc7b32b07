#pragma once

// Stand-in for the file layer's drive mapping (Z:\ is the Linux root) until
// that layer is in place; every file the DOM and the translator open goes
// through here, so the swap is one line each.

#include <string>

namespace msxml {

/// The Linux path (UTF-8) of a Windows path on drive Z:; false for any other.
bool ToLinuxPath(const std::wstring& path, std::string& linuxPath);

} // namespace msxml
