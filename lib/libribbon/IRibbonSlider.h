#pragma once

#include <libribbon/IRibbonControl.h>

namespace libribbon {

/// A slider with the class library's range and position; always enabled.
class IRibbonSlider : public IRibbonControl {};

} // namespace libribbon
