/*
 * Wraps the application button's element in the interface the other ribbon controls share.
 * Tooltip, description, key and picture calls are passed on to the element, which is a member of
 * the wrapper and not a separate heap object. Enabling and panel membership have no effect here:
 * those setters are empty and the matching queries return constants. The bar reaches the element
 * by address, so the wrapper has to stay in place for as long as the bar uses it.
 */
#pragma once

#include <libribbon/EventHandlerImpl.h>
#include <libribbon/IRibbonApplicationButton.h>
#include <libribbon/MFCRibbonApplicationButtonEx.h>

namespace libribbon {

/// The ribbon's application button: its element is the bar's (the bar draws
/// it and opens the application menu with it); the wrapper owns it.
class CRibbonApplicationButton : public CEventHandlerImpl<IRibbonApplicationButtonEx> {
public:
    static constexpr int kImageSize = 26;

    explicit CRibbonApplicationButton(std::wstring id);
    CRibbonApplicationButton(const CRibbonApplicationButton&) = delete;
    CRibbonApplicationButton& operator=(const CRibbonApplicationButton&) = delete;

    const std::wstring& GetId() const override { return id_; }
    // Constant, whatever Enable was given; IsMfcControlDisabled is constantly false too, so
    // neither tells whether the button reacts.
    bool IsEnabled() const override { return false; }
    void Enable(bool) override {}
    bool AttachToPanel(IRibbonTabPanel*) override { return false; }
    // Reports success although AttachToPanel always refuses, so a true here does not mean that the
    // button was on a panel.
    bool DetachFromPanel(IRibbonTabPanel*) override { return true; }
    void SetToolTipText(const std::wstring& text) override { element_.SetToolTipText(text.c_str()); }
    std::wstring GetToolTipText() const override { return element_.GetToolTipText().str(); }
    void SetDescription(const std::wstring& text) override { element_.SetDescription(text.c_str()); }
    std::wstring GetDescription() const override { return element_.GetDescription().str(); }
    // The qualified call reaches the tooltip picture, not the button's face. The element keeps its
    // own copy, so the source bitmap stays the caller's.
    void SetToolTipImage(HBITMAP bitmap) override { element_.CMFCTooltipControl::SetImage(bitmap); }
    HBITMAP GetToolTipImage() const override { return element_.CMFCTooltipControl::GetImage(); }
    void ResetToolTipImage() override { element_.CMFCTooltipControl::ResetImage(); }
    void SetToolTipImagePlacement(int placement) override { placement_ = placement; }
    int GetToolTipImagePlacement() const override { return placement_; }

    bool SetImage(const std::wstring& path) override;
    bool SetImage(HBITMAP bitmap) override;
    // A static call: it acts on the image class as a whole, not on this button's picture alone.
    void CleanUpImages() override { CMFCToolBarImages::CleanUp(); }
    std::wstring GetText() const override { return element_.GetText(); }
    void SetKeys(const std::wstring& keys) override { element_.SetKeys(keys.c_str()); }

    // Points into this object: callers must not delete it or keep it longer than the wrapper.
    CMFCRibbonBaseElement* GetMfcElement() override { return &element_; }
    const CMFCRibbonBaseElement* GetMfcElement() const override { return &element_; }
    bool AttachMfcElement(IRibbonTabPanel*) override { return false; }
    bool DetachMfcElement() override { return false; }
    void DisableMfcControl(bool) override {}
    bool IsMfcControlDisabled() const override { return false; }
    CMFCRibbonApplicationButtonEx& GetMfcApplicationButton() { return element_; }

    /// Throws std::logic_error "not implemented": the button has no command.
    void FireCommand() override;

private:
    /// Gives the prepared copy to the element; false for none.
    bool Take(HBITMAP prepared);

    std::wstring id_;
    int placement_ = 0;
    CMFCRibbonApplicationButtonEx element_;
};

} // namespace libribbon
