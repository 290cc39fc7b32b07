/*
 * Wraps the MFC colour button: the constructor fixes the grid layout, callers add colour groups
 * and sub-buttons, and FireCommand turns one MFC command into one of three events.
 */
#include <libribbon/RibbonColorPicker.h>

#include <libribbon/RibbonButton.h>

#include <list>
#include <memory>

namespace libribbon {

CRibbonColorPicker::CRibbonColorPicker(IRibbonEx& ribbon, const std::wstring& id)
    : IRibbonButtonImpl(ribbon, id, false, [&] {
          return new CMFCRibbonColorButtonEx(CommandIdOf(ribbon, id), id.c_str(), -1, CLR_INVALID);
      })
{
    // Both calls take the same column count, so the icon rows and the panel agree in width.
    GetMfcButton()->SetIconsInRow(kColumns);
    GetMfcButton()->SetPanelColumns(kColumns);
    GetMfcButton()->SetColorBoxSize(CSize(kBoxSize, kBoxSize));
}

IRibbonButton* CRibbonColorPicker::AddSubButton(const std::wstring& id, const std::wstring& text, int index)
{
    auto sub = std::make_unique<CRibbonButton>(GetRibbon(), id, true);
    sub->SetText(text);
    CMFCRibbonButtonEx* element = sub->GetMfcButton();
    IRibbonButton* added = KeepSubControl(std::move(sub));
    GetMfcButton()->AddSubItem(element, SubItemIndex(index), FALSE);
    return added;
}

void CRibbonColorPicker::AddColorsGroup(const std::wstring& name, const std::vector<COLORREF>& colors,
                                        bool contiguousColumns)
{
    // Copied because the colours arrive as a vector while the MFC button is given a list; their
    // order is kept.
    const std::list<COLORREF> list(colors.begin(), colors.end());
    GetMfcButton()->AddColorsGroup(name.c_str(), list, contiguousColumns);
}

void CRibbonColorPicker::EnableOtherButton(const std::wstring& label)
{
    GetMfcButton()->EnableOtherButton(label.c_str());
}

void CRibbonColorPicker::FireCommand()
{
    // Tells a choice from mere hovering. Without a highlight notification the colour was chosen.
    // During one, CLR_INVALID means that no colour is highlighted, so the preview ended, while
    // RGB(255, 0, 0) would report a preview.
    if (!IsHighlightNotification())
        Fire(RibbonControlEventColorChosen);
    else if (GetHighlightedColor() == CLR_INVALID)
        Fire(RibbonControlEventColorPreviewEnded);
    else
        Fire(RibbonControlEventColorPreviewed);
}

} // namespace libribbon
