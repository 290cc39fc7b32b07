#pragma once

// Whole-file reads and writes for the slide pages, on descriptors, so that
// nothing is used through a link.

#include <cstddef>
#include <functional>
#include <string>

namespace ppt {

/// The bytes of the regular file at `path`; false for a link, a folder or a read error.
bool ReadRegularFile(const std::string& path, std::string& bytes);

/// Hands every block of the open file `file`, read from its start, to `use`; false on a read error.
bool ReadBlocks(int file, const std::function<void(const char* data, std::size_t size)>& use);

/// Writes all of `size` bytes; false on a write error.
bool WriteAll(int file, const char* data, std::size_t size);

} // namespace ppt
