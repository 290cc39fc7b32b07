#pragma once

#include <libribbon/IRibbonButton.h>
#include <libribbon/IRibbonSeparator.h>

#include <string>

class CMFCRibbonBaseElement;
class CMFCRibbonMainPanel;

namespace libribbon {

class IRibbonEx;

/// The menu behind the application button: commands in a column, a
/// recent-files list beside them and buttons along the bottom.
class IRibbonApplicationMenu {
public:
    virtual ~IRibbonApplicationMenu() = default;
    virtual unsigned GetCount() const = 0;
    /// Throws std::out_of_range "'at()' out of bounds" for an index not below the count.
    virtual IRibbonControl* GetItem(unsigned index) = 0;
    virtual const IRibbonControl* GetItem(unsigned index) const = 0;
    /// A command button of the menu's column.
    virtual IRibbonButton* AddButton(const std::wstring& id) = 0;
    /// A line across the column, between the buttons before and after it.
    virtual IRibbonSeparator* AddSeparator() = 0;
    /// The list of recent files; it is no item of the menu.
    virtual void AddRecentFilesList(const std::wstring& label, int width) = 0;
    /// A button of the bottom row.
    virtual IRibbonButton* AddBottomButton(const std::wstring& id) = 0;
};

class IRibbonApplicationMenuEx : public IRibbonApplicationMenu {
public:
    /// Null before Attach.
    virtual CMFCRibbonMainPanel* GetMainPanel() const = 0;
    /// Makes the bar's main category; its panel is the menu's.
    virtual void Attach(IRibbonEx* ribbon) = 0;
    virtual void AddMfcElement(CMFCRibbonBaseElement* element) = 0;
    virtual IRibbonEx* GetRibbon() const = 0;
};

} // namespace libribbon
