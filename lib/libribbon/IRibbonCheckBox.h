#pragma once

#include <libribbon/IRibbonControl.h>

#include <string>

namespace libribbon {

/// A check box; a click flips the check before the handlers run (event 2).
class IRibbonCheckBox : public IRibbonControl {
public:
    virtual std::wstring GetText() const = 0;
    virtual void SetText(const std::wstring& text) = 0;
    virtual bool IsChecked() const = 0;
    /// The box shows it at its next paint.
    virtual void SetCheck(bool check) = 0;
};

} // namespace libribbon
