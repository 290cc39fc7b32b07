#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace libpresentation {

/// A slide as the store tells slides apart: (id, application slide id). The id
/// is the "CORVALE_SLIDE_ID" written at the last save, empty for a slide never
/// saved by this system; the application's slide id is unique in a presentation.
using SlideDescriptor = std::pair<std::wstring, std::wstring>;
using SlideList = std::vector<SlideDescriptor>;

/// The stored slide and step indexes use this for "none".
inline constexpr std::uint32_t kNoIndex = 0xFFFFFFFF;

} // namespace libpresentation
