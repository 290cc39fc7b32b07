#pragma once

// The feature pack's tooltip manager: which tooltip class and look each kind
// of tooltip of the program gets. One for the process.

#include <mfc/object.h>
#include <mfc/tooltip_info.h>

#include <map>

constexpr UINT AFX_TOOLTIP_TYPE_DEFAULT = 0x0001;
constexpr UINT AFX_TOOLTIP_TYPE_TOOLBAR = 0x0002;
constexpr UINT AFX_TOOLTIP_TYPE_TAB = 0x0004;
constexpr UINT AFX_TOOLTIP_TYPE_MINIFRAME = 0x0008;
constexpr UINT AFX_TOOLTIP_TYPE_DOCKBAR = 0x0010;
constexpr UINT AFX_TOOLTIP_TYPE_EDIT = 0x0020;
constexpr UINT AFX_TOOLTIP_TYPE_BUTTON = 0x0040;
constexpr UINT AFX_TOOLTIP_TYPE_TOOLBOX = 0x0080;
constexpr UINT AFX_TOOLTIP_TYPE_PLANNER = 0x0100;
constexpr UINT AFX_TOOLTIP_TYPE_RIBBON = 0x0200;
constexpr UINT AFX_TOOLTIP_TYPE_CAPTIONBAR = 0x0400;
constexpr UINT AFX_TOOLTIP_TYPE_ALL = 0xFFFF;

class CTooltipManager {
public:
    static CTooltipManager& Instance();

    /// For every kind in `types`: the class of its tooltips (null: the plain
    /// one) and a copy of `params` (null: the defaults).
    void SetTooltipParams(UINT types, CRuntimeClass* tooltipClass = nullptr, CMFCToolTipInfo* params = nullptr);
    /// The look set for the kind (one bit), the defaults when none was set.
    CMFCToolTipInfo GetParams(UINT type) const;
    CRuntimeClass* GetTooltipClass(UINT type) const;

private:
    struct Entry {
        CRuntimeClass* tooltipClass = nullptr;
        CMFCToolTipInfo params;
    };
    std::map<UINT, Entry> entries_;
};
