#pragma once

#include <stdexcept>

namespace libpresentation::media {

/// The entries of the track interfaces that have no use.
[[noreturn]] inline void ThrowNotImplemented()
{
    throw std::runtime_error("not implemented");
}

} // namespace libpresentation::media
