#pragma once

#include <libribbon/IRibbonControl.h>

namespace libribbon {

/// A line between the controls of a panel; all separators share one id.
class IRibbonSeparator : public IRibbonControl {};

} // namespace libribbon
