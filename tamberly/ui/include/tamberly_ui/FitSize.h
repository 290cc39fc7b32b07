#pragma once

#include <mfc/geometry.h>

namespace libtamberly {

/// `size` scaled into `bound` keeping its aspect, each side rounded to the
/// nearest pixel (halves up). A size or bound without area fits nothing: 0 x 0.
CSize FitSize(const CSize& size, const CSize& bound);

} // namespace libtamberly
