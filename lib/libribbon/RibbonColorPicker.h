#pragma once

#include <libribbon/IRibbonColorPicker.h>
#include <libribbon/MFCRibbonColorButtonEx.h>
#include <libribbon/RibbonButtonImpl.h>

namespace libribbon {

/// A colour picker: a palette of 10 colours a row in 18 x 18 boxes, black on
/// its face until a colour is picked; its command fires event 5, 6 or 7
/// (IRibbonColorPicker).
class CRibbonColorPicker : public IRibbonButtonImpl<IRibbonColorPickerEx, CMFCRibbonColorButtonEx> {
public:
    static constexpr int kColumns = 10;
    static constexpr int kBoxSize = 18;

    CRibbonColorPicker(IRibbonEx& ribbon, const std::wstring& id);

    /// A button below the colours.
    IRibbonButton* AddSubButton(const std::wstring& id, const std::wstring& text, int index) override;

    void AddColorsGroup(const std::wstring& name, const std::vector<COLORREF>& colors, bool contiguousColumns) override;
    void EnableOtherButton(const std::wstring& label) override;
    COLORREF GetColor() const override { return GetMfcButton()->GetColor(); }
    void SetColor(COLORREF color) override { GetMfcButton()->SetColor(color); }
    COLORREF GetHighlightedColor() const override { return GetMfcButton()->GetHighlightedColor(); }
    bool IsHighlightNotification() const override { return GetMfcButton()->IsHighlightNotification(); }

    void SetAlwaysShowDescription(bool show) override { GetMfcButton()->SetAlwaysShowDescription(show); }

    void FireCommand() override;
};

} // namespace libribbon
