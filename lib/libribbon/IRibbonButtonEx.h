#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonButton.h>

namespace libribbon {

class IRibbonButtonEx : public IControlEx<IRibbonButton> {};

} // namespace libribbon
