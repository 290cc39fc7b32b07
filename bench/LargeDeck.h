#pragma once

// A .pptx package of any number of slides, grown from the test fixture's.

#include <filesystem>

namespace bench {

/// Writes the fixture's four slides followed by copies of its first (texts,
/// animations, notes and tags, each copy with parts of its own) up to `slides`
/// slides in all (at least four).
void WriteLargeDeck(const std::filesystem::path& path, int slides);

} // namespace bench
