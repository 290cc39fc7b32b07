/*
 * Gives a hover tooltip its text at the moment it is shown. The show notification is reflected
 * back to the control, which asks its holder for fresh text before the base class handles the
 * show. The holder answers by calling UpdateTipText on this same control.
 */
#include <libtamberly/TimelineTooltip.h>

#include <libtamberly/TimelineTooltipHolder.h>

#include <mfc/msg_map.h>

namespace libtamberly {

BEGIN_MESSAGE_MAP(CTimelineTooltip, CMFCToolTipCtrl)
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(TTN_SHOW, &CTimelineTooltip::OnShowTip)
END_MESSAGE_MAP()

namespace {

CMFCToolTipInfo TimelineTipParams()
{
    CMFCToolTipInfo params;
    params.m_bBoldLabel = TRUE;
    params.m_bDrawDescription = TRUE;
    params.m_bDrawIcon = FALSE;
    return params;
}

} // namespace

CTimelineTooltip::CTimelineTooltip(CTimelineTooltipHolder& holder) : holder_(holder)
{
    CMFCToolTipInfo params = TimelineTipParams();
    SetParams(&params);
}

CTimelineTooltip::~CTimelineTooltip() = default;

void CTimelineTooltip::UpdateTipText(CWnd* window, UINT_PTR toolId, const std::wstring& text,
                                     const std::wstring& description)
{
    // The tool keeps asking for its text, so that the next show is fresh too.
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = window ? window->GetSafeHwnd() : nullptr;
    info.uId = toolId;
    info.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    SetWindowText(text.c_str());
    SetDescription(CString(description.c_str()));
}

void CTimelineTooltip::OnDestroy()
{
    // The holder drops its track tools here, since they go away with this window.
    holder_.OnTooltipDestroyed();
    CMFCToolTipCtrl::OnDestroy();
}

void CTimelineTooltip::OnShowTip(NMHDR* header, LRESULT* result)
{
    // This has to come before OnShow, so that the base class works with the new text and
    // description.
    if (header)
        holder_.UpdateTipText(header->idFrom);
    OnShow(header, result);
}

} // namespace libtamberly
