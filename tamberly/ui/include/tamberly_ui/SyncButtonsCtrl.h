#pragma once

#include <libtamberly/DoubleCustomButtonEx.h>
#include <libtamberly/EventDispatcherImpl.h>
#include <libtamberly/ISyncButtons.h>

#include <libribbon/CustomButtonEx.h>

#include <mfc/gdi_object.h>
#include <mfc/tooltip_ctrl.h>
#include <mfc/wnd.h>

#include <map>
#include <memory>
#include <string>

namespace Gdiplus {
class Bitmap;
}

namespace libtamberly {

/// The main window's recording toolbar: the sync controller sets its buttons
/// and texts, and its buttons report the sync controller's button events.
/// Captions and tooltips follow the kind of the run. Each setter acts only
/// when its value changes. Application thread only.
class CSyncButtonsCtrl : public CWnd, public CEventDispatcherImpl<ISyncButtons, unsigned int> {
public:
    enum : UINT {
        kStartId = 26,
        kDoneId = 27,
        kNextSlideId = 28,
        kPrevSlideId = 29,
        kPlayId = 30,
        kStopId = 31,
        kCheckBoxId = 32,
        kCancelId = 33,
    };
    static constexpr int kWidth = 500;

    CSyncButtonsCtrl();
    ~CSyncButtonsCtrl() override;

    /// A hidden child of `parent` at `rect`.
    BOOL Create(CWnd* parent, const RECT& rect, UINT id);

    void UpdateTexts() override;
    void EnablePrevSlide(bool enable) override;
    void EnableNextSlide(bool enable) override;
    void EnableStop(bool enable) override;
    void SetCheckBox(bool checked) override;
    bool IsCheckBoxChecked() const override { return checked_; }
    void SetStartButtonState(int state) override;
    void EnableStartButton(bool enable) override;
    void SetSessionMode(int mode) override;
    void EnablePlayButtons(bool enable) override;
    void SetAnimationsLeft(unsigned int steps) override;
    void SetSlideTime(unsigned int milliseconds) override;
    void SetDoneIsExit(bool exit) override;
    void ShowCancelButton(bool show) override;

    /// The tooltip of a control: its id, or for the play group and the check
    /// box the button shown or meant (`which`: 0 play, 1 pause, 2 resume a
    /// recording; 0 unchecked, 1 checked).
    std::wstring GetToolTip(UINT id, int which = 0) const;
    /// The button of an id (see GetToolTip for `which`); null for another id.
    CCustomButtonEx* GetButton(UINT id, int which = 0);
    /// The tooltip window of the buttons' tools.
    HWND GetToolTipWindow() const { return tooltip_.GetSafeHwnd(); }
    std::wstring GetSlideTimeText() const { return slideTimeText_; }
    std::wstring GetMessageText() const { return messageText_; }

    int OnCreate(LPCREATESTRUCTW create);
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* dc);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* message) override;
    DECLARE_MESSAGE_MAP()

private:
    /// In its normal picture's size at `origin`.
    bool CreateButton(CCustomButtonEx& button, UINT id, POINT origin, bool visible = true);
    BOOL CreateText(CWnd& text, const RECT& rect);
    void SetTip(HWND window, const std::wstring& key);
    void OnButton(UINT id);
    void RefreshMessage();
    int Kind() const;

    CCustomButtonEx start_, done_, cancel_, next_, prev_, play_, pause_, resume_, stop_;
    /// Unchecked first, checked second.
    CDoubleCustomButtonEx checkBox_;
    CWnd checkLabel_, slideTime_, message_;
    /// The start button's icons by resource id, and the play button's two.
    std::map<UINT, std::shared_ptr<Gdiplus::Bitmap>> icons_;
    CToolTipCtrl tooltip_;
    CBrush background_;
    CFont labelFont_;
    std::map<HWND, std::wstring> tips_;
    std::wstring slideTimeText_;
    std::wstring messageText_;

    // The last value of each setter; -1 and the unset flags make the first call act.
    int prevEnabled_ = -1, nextEnabled_ = -1, stopEnabled_ = -1, playEnabled_ = -1, startEnabled_ = -1;
    bool checked_ = false;
    bool checkSet_ = false;
    int mode_ = -1;
    int startState_ = -1;
    int stepsLeft_ = -1;
    int doneIsExit_ = -1;
    int cancelShown_ = -1;
    long long slideTimeMs_ = -1;
};

} // namespace libtamberly
