#pragma once

#include <libribbon/IRibbonButton.h>

namespace libribbon {

/// A hyperlink; it has no command and most button operations throw.
class IRibbonHyperLink : public IRibbonButton {};

} // namespace libribbon
