#pragma once

#include <mfc/ribbon_category.h>

namespace libribbon {

/// A ribbon category that inserts panels at a place and fades its panels'
/// highlights out when the pointer leaves.
class CMFCRibbonCategoryEx : public CMFCRibbonCategory {
    DECLARE_DYNCREATE(CMFCRibbonCategoryEx)
public:
    /// A negative insertAt, or one past the panels there are, appends.
    CMFCRibbonPanel* AddPanelAt(int insertAt, LPCWSTR name, HICON icon, CRuntimeClass* panelClass);
    void OnCancelMode() override;
};

} // namespace libribbon
