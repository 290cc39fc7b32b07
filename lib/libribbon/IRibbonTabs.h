#pragma once

// The ribbon's tree below the ribbon object: tab list > tab > panel list >
// panel > panel controls. The Ex interfaces are the library's own side.

#include <libribbon/IRibbonControl.h>

#include <win32/types.h>

#include <string>

class CMFCRibbonBaseElement;
class CMFCRibbonCategory;

namespace libribbon {

class IRibbonButton;
class IRibbonButtonsGroup;
class IRibbonCheckBox;
class IRibbonColorPicker;
class IRibbonComboBox;
class IRibbonEditBox;
class IRibbonEx;
class IRibbonGallery;
class IRibbonHyperLink;
class IRibbonLabel;
class IRibbonSeparator;
class IRibbonSlider;
class IRibbonPanelControls;
class IRibbonTabPanels;

class IRibbonTab {
public:
    virtual ~IRibbonTab() = default;
    virtual IRibbonTabPanels* GetPanels() = 0;
    virtual std::wstring GetName() const = 0;
    /// A key tip may follow the name after a line feed.
    virtual void SetName(const std::wstring& name) = 0;
};

class IRibbonTabEx : public IRibbonTab {
public:
    virtual CMFCRibbonCategory* GetMfcCategory() const = 0;
};

class IRibbonTabs {
public:
    virtual ~IRibbonTabs() = default;
    /// insertAt -1 appends; the first tab is always made active.
    virtual IRibbonTab* AddTab(const std::wstring& name, const std::wstring& second, int insertAt, bool activate) = 0;
    /// Null when the index is not below the count.
    virtual IRibbonTab* GetTab(unsigned index) const = 0;
    virtual unsigned GetCount() const = 0;
};

class IRibbonTabPanel {
public:
    virtual ~IRibbonTabPanel() = default;
    virtual IRibbonPanelControls* GetControls() = 0;
    virtual std::wstring GetName() const = 0;
    /// The text after a line feed is the collapsed panel's key tip.
    virtual void SetName(const std::wstring& name) = 0;
    virtual void SetCenterColumnVert(BOOL center) = 0;
    virtual void SetJustifyColumns(BOOL justify) = 0;
};

class IRibbonTabPanelEx : public IRibbonTabPanel {
public:
    /// The panel takes the element over.
    virtual bool AddMfcElement(CMFCRibbonBaseElement* element) = 0;
    /// Gives the element back without destroying it; false when the panel lacks it.
    virtual bool RemoveMfcElement(CMFCRibbonBaseElement* element) = 0;
    virtual IRibbonEx* GetRibbon() const = 0;
};

class IRibbonTabPanels {
public:
    virtual ~IRibbonTabPanels() = default;
    /// A negative insertAt appends; null when the panel could not be made.
    virtual IRibbonTabPanel* AddPanel(const std::wstring& name, int unused, int insertAt) = 0;
    virtual IRibbonTabPanel* GetPanel(unsigned index) const = 0;
    virtual unsigned GetCount() const = 0;
};

/// The control factory of one panel.
class IRibbonPanelControls {
public:
    virtual ~IRibbonPanelControls() = default;
    // Each Add returns null when the control did not attach to the panel.
    virtual IRibbonButtonsGroup* AddButtonsGroup(const std::wstring& id) = 0;
    virtual IRibbonButton* AddButton(const std::wstring& id) = 0;
    virtual IRibbonEditBox* AddEditBox(const std::wstring& id) = 0;
    virtual IRibbonCheckBox* AddCheckBox(const std::wstring& id) = 0;
    virtual IRibbonLabel* AddLabel(bool multiLine) = 0;
    /// width -1 takes the default width.
    virtual IRibbonComboBox* AddComboBox(const std::wstring& id, const std::wstring& label, bool hasEditBox,
                                         int width) = 0;
    virtual IRibbonComboBox* AddFontComboBox(const std::wstring& id) = 0;
    virtual IRibbonGallery* AddGallery(const std::wstring& id) = 0;
    virtual IRibbonColorPicker* AddColorPicker(const std::wstring& id) = 0;
    virtual IRibbonHyperLink* AddHyperLink(const std::wstring& id) = 0;
    virtual IRibbonSlider* AddSlider(const std::wstring& id) = 0;
    /// false gives a vertical separator.
    virtual IRibbonSeparator* AddSeparator(bool horizontal) = 0;
    virtual IRibbonControl* GetControl(unsigned index) const = 0;
    virtual unsigned GetCount() const = 0;
    /// Detaches and drops the panel's controls with the id.
    virtual void RemoveControls(const std::wstring& id) = 0;
};

} // namespace libribbon
