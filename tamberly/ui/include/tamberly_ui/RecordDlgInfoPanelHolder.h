#pragma once

#include <libtamberly/BackBuffer.h>

#include <atl/window_impl.h>

#include <mfc/gdi_object.h>

#include <string>

namespace libtamberly {

/// The record dialog's information panel, subclassed on a static control:
/// the slide line, the message line and the slide-time line on a pale
/// background, each cut with an ellipsis when it does not fit.
class CRecordDlgInfoPanelHolder : public ATL::CWindowImpl<CRecordDlgInfoPanelHolder> {
public:
    BEGIN_MSG_MAP(CRecordDlgInfoPanelHolder)
    MESSAGE_HANDLER(WM_PAINT, OnPaint)
    MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
    END_MSG_MAP()

    void SetSlideText(const std::wstring& text) { Set(slide_, text); }
    void SetMessageText(const std::wstring& text) { Set(message_, text); }
    void SetTimeText(const std::wstring& text) { Set(time_, text); }
    const std::wstring& GetSlideText() const { return slide_; }
    const std::wstring& GetMessageText() const { return message_; }
    const std::wstring& GetTimeText() const { return time_; }

private:
    void Set(std::wstring& field, const std::wstring& text);
    LRESULT OnPaint(UINT, WPARAM, LPARAM, BOOL&);
    LRESULT OnEraseBackground(UINT, WPARAM, LPARAM, BOOL&) { return 1; }

    std::wstring slide_;
    std::wstring message_;
    std::wstring time_;
    CFont font_;
    CBackBuffer buffer_;
};

} // namespace libtamberly
