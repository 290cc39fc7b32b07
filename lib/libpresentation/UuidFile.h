#pragma once

// The "uuid" file of a resource folder: the braced GUID text of 38 characters
// in the ANSI code page, without a line end.

#include <string>

namespace libpresentation {

/// Throws CException "generate uuid" when no GUID can be made.
std::wstring GenerateUuid();
/// Replaces the file. Throws CException "write uuid to file" when it cannot be
/// made or written.
void WriteUuidFile(const std::wstring& uuid, const std::wstring& path);
/// The first 38 bytes of the file; throws CException "read uuid from file"
/// when it cannot be opened or holds fewer.
std::wstring ReadUuidFile(const std::wstring& path);

} // namespace libpresentation
