#pragma once

#include <cstdint>
#include <limits>

namespace libpresentation {

/// Adds two times; a sum past the largest time stops there instead of
/// wrapping round to an early time.
inline std::uint32_t AddTimes(std::uint32_t a, std::uint32_t b)
{
    constexpr std::uint32_t largest = std::numeric_limits<std::uint32_t>::max();
    return b > largest - a ? largest : a + b;
}

} // namespace libpresentation
