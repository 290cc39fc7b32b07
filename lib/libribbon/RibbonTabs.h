/*
 * Owns the tab wrappers and hands out plain pointers to them.
 */
#pragma once

#include <libribbon/RibbonTab.h>

#include <memory>
#include <vector>

namespace libribbon {

/// The ribbon's tabs in the order of adding.
class CRibbonTabs : public IRibbonTabs {
public:
    explicit CRibbonTabs(IRibbonEx& ribbon);
    CRibbonTabs(const CRibbonTabs&) = delete;
    CRibbonTabs& operator=(const CRibbonTabs&) = delete;

    IRibbonTab* AddTab(const std::wstring& name, const std::wstring& second, int insertAt, bool activate) override;
    IRibbonTab* GetTab(unsigned index) const override;
    unsigned GetCount() const override;

private:
    IRibbonEx& ribbon_;
    // Held by pointer, so a tab keeps its address when the vector grows and pointers given out
    // earlier stay valid.
    std::vector<std::unique_ptr<CRibbonTab>> tabs_;
};

} // namespace libribbon
