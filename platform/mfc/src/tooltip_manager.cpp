#include <mfc/tooltip_manager.h>

CTooltipManager& CTooltipManager::Instance()
{
    static auto* manager = new CTooltipManager;
    return *manager;
}

void CTooltipManager::SetTooltipParams(UINT types, CRuntimeClass* tooltipClass, CMFCToolTipInfo* params)
{
    for (UINT bit = 1; bit && bit <= AFX_TOOLTIP_TYPE_CAPTIONBAR; bit <<= 1) {
        if (!(types & bit))
            continue;
        Entry& entry = entries_[bit];
        entry.tooltipClass = tooltipClass;
        entry.params = params ? *params : CMFCToolTipInfo();
    }
}

CMFCToolTipInfo CTooltipManager::GetParams(UINT type) const
{
    auto found = entries_.find(type);
    return found == entries_.end() ? CMFCToolTipInfo() : found->second.params;
}

CRuntimeClass* CTooltipManager::GetTooltipClass(UINT type) const
{
    auto found = entries_.find(type);
    return found == entries_.end() ? nullptr : found->second.tooltipClass;
}
