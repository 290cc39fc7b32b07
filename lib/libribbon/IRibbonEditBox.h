#pragma once

#include <libribbon/IRibbonControl.h>

namespace libribbon {

/// A text field; its text is the element's (GetMfcElement).
class IRibbonEditBox : public IRibbonControl {};

} // namespace libribbon
