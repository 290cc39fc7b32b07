/*
 * Keeps the wrappers of the menu's controls, while their elements sit in a main panel reached
 * through a plain pointer. Attach comes first: it supplies the ribbon that Ribbon() hands to the
 * menu's own code.
 */
#pragma once

#include <libribbon/IRibbonApplicationMenu.h>

#include <win32/types.h>

#include <memory>
#include <vector>

namespace libribbon {

/// The application menu: the controls made through it, whose elements the
/// bar's main panel holds.
class CRibbonApplicationMenu : public IRibbonApplicationMenuEx {
public:
    CRibbonApplicationMenu(std::wstring name, UINT smallImagesId, UINT largeImagesId);
    ~CRibbonApplicationMenu() override;
    CRibbonApplicationMenu(const CRibbonApplicationMenu&) = delete;
    CRibbonApplicationMenu& operator=(const CRibbonApplicationMenu&) = delete;

    unsigned GetCount() const override { return static_cast<unsigned>(items_.size()); }
    IRibbonControl* GetItem(unsigned index) override;
    const IRibbonControl* GetItem(unsigned index) const override;
    IRibbonButton* AddButton(const std::wstring& id) override;
    IRibbonSeparator* AddSeparator() override;
    void AddRecentFilesList(const std::wstring& label, int width) override;
    IRibbonButton* AddBottomButton(const std::wstring& id) override;

    CMFCRibbonMainPanel* GetMainPanel() const override { return mainPanel_; }
    void Attach(IRibbonEx* ribbon) override;
    void AddMfcElement(CMFCRibbonBaseElement* element) override;
    // Null before Attach, where the private Ribbon() throws instead.
    IRibbonEx* GetRibbon() const override { return ribbon_; }

private:
    /// The ribbon the menu is attached to; std::logic_error before Attach.
    IRibbonEx& Ribbon() const;

    std::wstring name_;
    UINT smallImagesId_;
    UINT largeImagesId_;
    IRibbonEx* ribbon_ = nullptr;
    CMFCRibbonMainPanel* mainPanel_ = nullptr;
    // Owns the wrappers, so pointers from GetItem are borrowed and end with the menu. Declared
    // last, it is destroyed before the other members; CRibbon in turn destroys the menu before its
    // button, tabs and bar.
    std::vector<std::unique_ptr<IRibbonControl>> items_;
};

} // namespace libribbon
