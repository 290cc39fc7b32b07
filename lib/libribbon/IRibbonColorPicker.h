#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonButton.h>

#include <win32/gdi.h>

#include <string>
#include <vector>

namespace libribbon {

/// A colour picker with live preview: event 6 while a colour of the open
/// palette is under the pointer (GetHighlightedColor), 7 when the pointer left
/// the colours, 5 for a choice or a click on the button.
class IRibbonColorPicker : public IRibbonButton {
public:
    virtual void AddColorsGroup(const std::wstring& name, const std::vector<COLORREF>& colors,
                                bool contiguousColumns) = 0;
    /// The palette's button for any other colour; an empty label still shows it.
    virtual void EnableOtherButton(const std::wstring& label) = 0;
    virtual COLORREF GetColor() const = 0;
    /// The button face keeps showing the colour last picked.
    virtual void SetColor(COLORREF color) = 0;
    /// -1 when no colour is under the pointer.
    virtual COLORREF GetHighlightedColor() const = 0;
    virtual bool IsHighlightNotification() const = 0;
};

class IRibbonColorPickerEx : public IControlEx<IRibbonColorPicker> {};

} // namespace libribbon
