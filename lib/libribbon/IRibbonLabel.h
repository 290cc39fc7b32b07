#pragma once

#include <libribbon/IRibbonControl.h>

#include <string>

namespace libribbon {

/// A text in a panel or a drop-down list; all labels share one id.
class IRibbonLabel : public IRibbonControl {
public:
    virtual std::wstring GetText() const = 0;
    virtual void SetText(const std::wstring& text) = 0;
    /// The element belongs to the container it is given to next.
    virtual void ReleaseMfcElement() = 0;
};

} // namespace libribbon
