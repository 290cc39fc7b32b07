#pragma once

#include <libribbon/IRibbonControl.h>

#include <string>

namespace libribbon {

class IRibbonButton;

/// Small buttons side by side as one unit, enabled and disabled together.
class IRibbonButtonsGroup : public IRibbonControl {
public:
    /// Null when the index is not below the count.
    virtual IRibbonButton* GetButton(unsigned index) const = 0;
    /// A button of its own id and events.
    virtual IRibbonButton* AddButton(const std::wstring& id) = 0;
    virtual unsigned GetCount() const = 0;
};

} // namespace libribbon
