/*
 * Fills the quick access toolbar with undo, redo and plain buttons. Each element is first added to
 * a panel in a category made for the toolbar alone, then put on the toolbar. The wrappers stay in
 * undoRedo_ and buttons_, which back the returned pointers.
 */
#include <libribbon/RibbonQuickAccessPanel.h>

#include <libribbon/MFCRibbonPanelEx.h>

#include <mfc/ribbon_bar.h>

namespace libribbon {

namespace {
constexpr int kUndoType = 7;
constexpr int kRedoType = 8;
constexpr wchar_t kName[] = L"Quick access";
} // namespace

// panel_ is made from category_, so category_ must be declared first in the class, since members
// are initialised in declaration order. The cast relies on the runtime class passed to AddPanel.
CRibbonQuickAccessPanel::CRibbonQuickAccessPanel(IRibbonEx& ribbon, UINT smallImagesId)
    : ribbon_(ribbon), category_(ribbon.GetMfcRibbonBar()->AddQATOnlyCategory(kName, smallImagesId, CSize(16, 16))),
      panel_(static_cast<CMFCRibbonPanelEx*>(category_->AddPanel(kName, nullptr, RUNTIME_CLASS(CMFCRibbonPanelEx))))
{
}

CRibbonQuickAccessPanel::~CRibbonQuickAccessPanel() = default;

IRibbonUndoRedoButton* CRibbonQuickAccessPanel::AddUndoRedo(const std::wstring& id, const std::wstring& text,
                                                            int specialType)
{
    // Built with released true, because the MFC panel receives the element two lines below.
    undoRedo_.push_back(std::make_unique<CRibbonUndoRedoButton>(ribbon_, id, text, true, specialType));
    CRibbonUndoRedoButton* button = undoRedo_.back().get();
    panel_->Add(button->GetMfcButton());
    button->AddToQuickAccessToolbar();
    return button;
}

IRibbonUndoRedoButton* CRibbonQuickAccessPanel::AddRedoButton(const std::wstring& id, const std::wstring& text)
{
    return AddUndoRedo(id, text, kRedoType);
}

IRibbonUndoRedoButton* CRibbonQuickAccessPanel::AddUndoButton(const std::wstring& id, const std::wstring& text)
{
    return AddUndoRedo(id, text, kUndoType);
}

IRibbonButton* CRibbonQuickAccessPanel::AddButton(const std::wstring& id)
{
    buttons_.push_back(std::make_unique<CRibbonButton>(ribbon_, id, true));
    CRibbonButton* button = buttons_.back().get();
    panel_->Add(button->GetMfcButton());
    button->AddToQuickAccessToolbar();
    return button;
}

} // namespace libribbon
