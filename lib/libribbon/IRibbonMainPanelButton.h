#pragma once

#include <libribbon/IRibbonButton.h>

namespace libribbon {

/// A command button at the bottom of the application menu.
class IRibbonMainPanelButton : public IRibbonButton {
public:
    virtual void SetSmallImageIndex(int index) = 0;
};

} // namespace libribbon
