#pragma once

#include <libpresentation/Forward.h>

#include <string>

namespace libtamberly {

/// The duration, start and end of a slide on three lines, each after its
/// translated label.
std::wstring FormatSlideTimesTooltip(const libpresentation::ISlide& slide);

} // namespace libtamberly
