#pragma once

#include <libtamberly/IRecordStrip.h>
#include <libtamberly/TamberlyState.h>

#include <libribbon/CustomButtonEx.h>

#include <mfc/gdi_object.h>
#include <mfc/geometry.h>
#include <mfc/wnd.h>

#include <string>

namespace libtamberly {

/// Record, pause and stop for one kind of recording (audio or video) in the
/// timeline header, with the recorded time, which blinks while paused.
class CRecordHeaderCtrl : public CWnd, public IRecordStrip, public CTamberlyState::CListenerHelper {
public:
    static constexpr int kAudio = 1;
    static constexpr int kVideo = 0;
    static constexpr UINT kControlId = 4;
    static constexpr UINT_PTR kRefreshTimer = 9;
    static constexpr UINT_PTR kBlinkTimer = 10;

    /// `mode`: kAudio or kVideo.
    explicit CRecordHeaderCtrl(int mode);
    ~CRecordHeaderCtrl() override;

    BOOL Create(CWnd* parent) override;
    /// Places the buttons side by side, fits the control round them and moves it to `point`.
    void Layout(const CPoint& point) override;
    void RefreshState() override;
    void Show(bool show) override { ShowWindow(show ? SW_SHOW : SW_HIDE); }

    UINT GetRecordId() const;
    UINT GetPauseId() const;
    UINT GetStopId() const;
    CCustomButtonEx* GetButton(UINT id);
    bool IsPaused() const { return paused_; }
    bool IsRecording() const { return recording_; }
    /// Whether the time is drawn now (off in the dark phase of the blink).
    bool IsTimeShown() const { return !paused_ || blinkOn_; }
    /// The time text: minutes and seconds of the running recording of its kind.
    std::wstring GetTimeText() const;

    void OnStateChanged(unsigned int state) override;

    int OnCreate(LPCREATESTRUCTW create);
    void OnDestroy();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnTimer(UINT_PTR id);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowRecord(bool record);
    void EnableRecordAndPause(bool enable);
    CRect TimeRect() const;

    int mode_;
    CCustomButtonEx record_, pause_, stop_;
    CFont font_;
    bool paused_ = false;
    bool blinkOn_ = true;
    bool recording_ = false;
};

} // namespace libtamberly
