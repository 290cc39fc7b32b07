/*
 * Builds the application menu on the main panel of the ribbon bar. Attach has to run first: until
 * then Ribbon throws, and the adding methods call it before they touch mainPanel_. For a button or
 * separator, the framework element goes to the panel while its wrapper is kept in items_.
 */
#include <libribbon/RibbonApplicationMenu.h>

#include <libribbon/IRibbon.h>
#include <libribbon/RibbonButton.h>
#include <libribbon/RibbonSeparator.h>

#include <mfc/ribbon_bar.h>

#include <mfc/ribbon_main_panel.h>

#include <stdexcept>

namespace libribbon {

CRibbonApplicationMenu::CRibbonApplicationMenu(std::wstring name, UINT smallImagesId, UINT largeImagesId)
    : name_(std::move(name)), smallImagesId_(smallImagesId), largeImagesId_(largeImagesId)
{
}

CRibbonApplicationMenu::~CRibbonApplicationMenu() = default;

IRibbonControl* CRibbonApplicationMenu::GetItem(unsigned index)
{
    // Indexes follow the order of adding, with separators and bottom buttons included. Recent
    // files lists and elements from AddMfcElement have no index.
    if (index >= items_.size())
        throw std::out_of_range("'at()' out of bounds");
    return items_[index].get();
}

const IRibbonControl* CRibbonApplicationMenu::GetItem(unsigned index) const
{
    if (index >= items_.size())
        throw std::out_of_range("'at()' out of bounds");
    return items_[index].get();
}

IRibbonEx& CRibbonApplicationMenu::Ribbon() const
{
    // The panel is tested too, because callers use mainPanel_ right after this call.
    if (!ribbon_ || !mainPanel_)
        throw std::logic_error("the application menu is not attached to a ribbon yet");
    return *ribbon_;
}

IRibbonButton* CRibbonApplicationMenu::AddButton(const std::wstring& id)
{
    auto button = std::make_unique<CRibbonButton>(Ribbon(), id, true);
    mainPanel_->Add(button->GetMfcButton());
    items_.push_back(std::move(button));
    // The menu keeps ownership. The returned pointer stays valid while items_ grows, since only
    // the unique_ptr moves and not the button.
    return static_cast<CRibbonButton*>(items_.back().get());
}

IRibbonSeparator* CRibbonApplicationMenu::AddSeparator()
{
    // Released from the start: the main panel owns its elements.
    auto separator = std::make_unique<CRibbonSeparator>(Ribbon(), true, true);
    mainPanel_->Add(separator->GetMfcElement());
    items_.push_back(std::move(separator));
    return static_cast<CRibbonSeparator*>(items_.back().get());
}

void CRibbonApplicationMenu::AddRecentFilesList(const std::wstring& label, int width)
{
    // Called only for its check, which throws before a null panel could be used.
    Ribbon();
    mainPanel_->AddRecentFilesList(label.c_str(), width);
}

IRibbonButton* CRibbonApplicationMenu::AddBottomButton(const std::wstring& id)
{
    auto button = std::make_unique<CRibbonButton>(Ribbon(), id, true);
    mainPanel_->AddToBottom(button->GetMfcButton());
    items_.push_back(std::move(button));
    return static_cast<CRibbonButton*>(items_.back().get());
}

void CRibbonApplicationMenu::Attach(IRibbonEx* ribbon)
{
    ribbon_ = ribbon;
    // A null ribbon detaches the menu: adding throws again, while the wrappers in items_ stay.
    mainPanel_ = ribbon ? ribbon->GetMfcRibbonBar()->AddMainCategory(name_.c_str(), smallImagesId_, largeImagesId_,
                                                                     CSize(16, 16), CSize(32, 32))
                        : nullptr;
}

void CRibbonApplicationMenu::AddMfcElement(CMFCRibbonBaseElement* element)
{
    Ribbon();
    mainPanel_->Add(element);
}

} // namespace libribbon
