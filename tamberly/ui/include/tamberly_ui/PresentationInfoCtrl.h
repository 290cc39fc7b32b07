#pragma once

#include <libtamberly/BackBuffer.h>
#include <libtamberly/CursorListenerImpl.h>

#include <mfc/gdi_object.h>
#include <mfc/wnd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace libtamberly {

/// The slide at the cursor, the position and duration in it, and the cursor
/// and total time of the presentation, in three rows.
class CPresentationInfoCtrl : public CWnd, public CCursorListenerImpl<CPresentationInfoCtrl> {
public:
    CPresentationInfoCtrl() = default;
    ~CPresentationInfoCtrl() override;

    /// Hours always, two digits from 10 hours on; minutes padded; tenths.
    static std::wstring FormatInfoTime(std::uint32_t milliseconds);
    /// The value texts in painting order: slide, position / slide duration, time / duration.
    std::vector<std::wstring> GetValues() const;

    void OnCursorChanged(unsigned int position) override;

    int OnCreate(LPCREATESTRUCTW create);
    void OnDestroy();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    CBackBuffer buffer_;
    CFont font_;
    std::uint32_t timelineCookie_ = 0;
};

} // namespace libtamberly
