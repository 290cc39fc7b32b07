#pragma once

#include <libribbon/IRibbonButtonEx.h>
#include <libribbon/MFCRibbonButtonEx.h>
#include <libribbon/RibbonButtonImpl.h>

namespace libribbon {

/// A ribbon button: its element gets the command id of its string id and
/// shows the id as its text until the application sets one; its command
/// fires event 1.
class CRibbonButton : public IRibbonButtonImpl<IRibbonButtonEx, CMFCRibbonButtonEx> {
public:
    /// released: the element belongs to a container from the start (a drop-down item).
    CRibbonButton(IRibbonEx& ribbon, const std::wstring& id, bool released = false);
    ~CRibbonButton() override;

    bool IsChecked() const override;
    void SetCheck(bool check) override;
    bool IsCheckable() const override;
    void SetCheckable(bool checkable) override;
    IRibbonButton* AddSubButton(const std::wstring& id, const std::wstring& text, int index) override;
    IRibbonLabel* AddSubLabel(const std::wstring& text, bool multiLine, int index) override;
    void SetAlwaysShowDescription(bool show) override { GetMfcButton()->SetAlwaysShowDescription(show); }

    void FireCommand() override { Fire(RibbonControlEventButton); }
};

} // namespace libribbon
