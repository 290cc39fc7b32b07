#pragma once

#include <libribbon/IRibbonButtonEx.h>
#include <libribbon/MFCRibbonButtonEx.h>
#include <libribbon/MFCRibbonControlPtr.h>
#include <libribbon/RibbonControlImpl.h>

#include <memory>
#include <vector>

namespace libribbon {

/// A ribbon button: its element gets the command id of its string id and
/// shows the id as its text until the application sets one; its command
/// fires event 1.
class CRibbonButton : public IRibbonControlImpl<IRibbonButtonEx> {
public:
    /// released: the element belongs to a container from the start (a drop-down item).
    CRibbonButton(IRibbonEx& ribbon, const std::wstring& id, bool released = false);
    ~CRibbonButton() override;

    std::wstring GetText() const override;
    void SetText(const std::wstring& text) override;
    void ResetImage(bool large) override;
    void SetImageIndex(int index, bool large) override;
    bool IsChecked() const override;
    void SetCheck(bool check) override;
    bool IsCheckable() const override;
    void SetCheckable(bool checkable) override;
    IRibbonButton* AddSubButton(const std::wstring& id, const std::wstring& text, int index) override;
    int GetSubItemCount() const override;
    IRibbonControl* GetSubControl(int index) const override;
    void RemoveSubControl(const std::wstring& id) override;

    CMFCRibbonBaseElement* GetMfcElement() override { return element_.Get(); }
    const CMFCRibbonBaseElement* GetMfcElement() const override { return element_.Get(); }
    bool AttachMfcElement(IRibbonTabPanel* panel) override;
    bool DetachMfcElement() override;
    CMFCRibbonButtonEx* GetMfcButton() const { return element_.Get(); }

    void FireCommand() override { Fire(RibbonControlEventButton); }

private:
    CMFCRibbonControlPtr<CMFCRibbonButtonEx> element_;
    std::vector<std::unique_ptr<CRibbonButton>> subControls_;
};

} // namespace libribbon
