#pragma once

#include <mfc/mfc_tooltip_ctrl.h>

#include <string>

namespace libtamberly {

class CTimelineTooltipHolder;

/// The timeline's hover tooltip: a label with a bold first line and a
/// description. Its text is asked for afresh each time it shows, and its
/// holder forgets every tool when it goes.
class CTimelineTooltip : public CMFCToolTipCtrl {
public:
    explicit CTimelineTooltip(CTimelineTooltipHolder& holder);
    ~CTimelineTooltip() override;

    /// The text (TTM_UPDATETIPTEXTW) and the description line of one tool.
    void UpdateTipText(CWnd* window, UINT_PTR toolId, const std::wstring& text, const std::wstring& description);

    void OnDestroy();
    void OnShowTip(NMHDR* header, LRESULT* result);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CTimelineTooltipHolder& holder_;
};

} // namespace libtamberly
