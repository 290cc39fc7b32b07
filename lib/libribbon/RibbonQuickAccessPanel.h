#pragma once

#include <libribbon/IRibbonQuickAccessPanel.h>
#include <libribbon/RibbonButton.h>
#include <libribbon/RibbonUndoRedoButton.h>

#include <memory>
#include <vector>

class CMFCRibbonCategory;

namespace libribbon {

class CMFCRibbonPanelEx;

/// The quick access panel: its controls' elements live in a hidden panel of a
/// category without a tab; the bar's quick access toolbar shows copies of
/// them in the caption row.
class CRibbonQuickAccessPanel final : public IRibbonQuickAccessPanelEx {
public:
    CRibbonQuickAccessPanel(IRibbonEx& ribbon, UINT smallImagesId);
    ~CRibbonQuickAccessPanel();
    CRibbonQuickAccessPanel(const CRibbonQuickAccessPanel&) = delete;
    CRibbonQuickAccessPanel& operator=(const CRibbonQuickAccessPanel&) = delete;

    IRibbonUndoRedoButton* AddRedoButton(const std::wstring& id, const std::wstring& text) override;
    IRibbonUndoRedoButton* AddUndoButton(const std::wstring& id, const std::wstring& text) override;
    IRibbonButton* AddButton(const std::wstring& id) override;

    CMFCRibbonCategory* GetMfcCategory() const { return category_; }
    CMFCRibbonPanelEx* GetMfcPanel() const { return panel_; }

private:
    IRibbonUndoRedoButton* AddUndoRedo(const std::wstring& id, const std::wstring& text, int specialType);

    IRibbonEx& ribbon_;
    std::vector<std::unique_ptr<CRibbonUndoRedoButton>> undoRedo_;
    std::vector<std::unique_ptr<CRibbonButton>> buttons_;
    CMFCRibbonCategory* category_;
    CMFCRibbonPanelEx* panel_;
};

} // namespace libribbon
