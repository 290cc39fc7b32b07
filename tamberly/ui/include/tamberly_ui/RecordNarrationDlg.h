#pragma once

#include <tamberly_ui/AutoTranslateDlg.h>
#include <tamberly_ui/RecordDlgInfoPanelHolder.h>

#include <libtamberly/CursorListenerImpl.h>
#include <libtamberly/EventDispatcherImpl.h>
#include <libtamberly/ISyncButtons.h>

#include <libribbon/IconButton.h>

#include <atl/controls.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Gdiplus {
class Bitmap;
}

namespace libpresentation {
class ISlide;
}

namespace libtamberly {

/// The modal dialog in which narration is recorded slide by slide without the
/// main editor. The sync controller drives it as a view of the recording
/// buttons; it follows the cursor to keep its slide texts current. Results:
/// 1 keep the changes, 2 drop them, 4 go on in the main editor at the start
/// slide stored in the controller. Application thread only.
class CRecordNarrationDlg : public CAutoTranslateDlg<CRecordNarrationDlg>,
                            public CEventDispatcherImpl<ISyncButtons, unsigned int>,
                            public CCursorListenerImpl<CRecordNarrationDlg> {
public:
    enum { IDD = 449 };
    enum {
        IDC_VIDEO = 1005,
        IDC_SLIDES = 1006,
        IDC_SETTINGS = 1010,
        IDC_START = 1011,
        IDC_PLAY = 1012,
        IDC_STOP = 1013,
        IDC_PREVIOUS = 1014,
        IDC_NEXT = 1015,
        IDC_SHOW_NOTES = 1016,
        IDC_THIS_SLIDE_ONLY = 1017,
        IDC_NOTES = 1018,
        IDC_INFO = 1020,
    };
    /// The start button: its picture above a centred caption that wraps.
    class CIconButtonBig : public CIconButton {
    public:
        CIconButtonBig();
    };
    /// A small button that shows its picture alone, not the template's text.
    class CIconButtonCenterNoText : public CIconButton {
    public:
        CIconButtonCenterNoText();
    };

    /// What DoModal returns besides IDOK (1) and IDCANCEL (2).
    static constexpr INT_PTR kOpenEditor = 4;

    /// The audio dialog, or the video one.
    explicit CRecordNarrationDlg(bool audio);

    using Base = CAutoTranslateDlg<CRecordNarrationDlg>;
    BEGIN_MSG_MAP(CRecordNarrationDlg)
    CHAIN_MSG_MAP(Base)
    MESSAGE_HANDLER(WM_INITDIALOG, OnInitDialog)
    MESSAGE_HANDLER(WM_SHOWWINDOW, OnShowWindow)
    MESSAGE_HANDLER(WM_DESTROY, OnDestroy)
    COMMAND_ID_HANDLER(IDOK, OnOk)
    COMMAND_ID_HANDLER(IDCANCEL, OnCancel)
    COMMAND_ID_HANDLER(IDC_START, OnStart)
    COMMAND_ID_HANDLER(IDC_SHOW_NOTES, OnShowNotes)
    COMMAND_ID_HANDLER(IDC_THIS_SLIDE_ONLY, OnThisSlideOnly)
    COMMAND_ID_HANDLER(IDC_PREVIOUS, OnPrevious)
    COMMAND_ID_HANDLER(IDC_NEXT, OnNext)
    COMMAND_ID_HANDLER(IDC_STOP, OnStop)
    COMMAND_ID_HANDLER(IDC_PLAY, OnPlay)
    COMMAND_ID_HANDLER(IDC_SETTINGS, OnSettings)
    COMMAND_HANDLER(IDC_SLIDES, CBN_SELCHANGE, OnSlideChosen)
    COMMAND_HANDLER(IDC_NOTES, EN_CHANGE, OnNotesChanged)
    END_MSG_MAP()

    // The recording buttons, as the sync controller drives them.
    void UpdateTexts() override {}
    void EnablePrevSlide(bool enable) override;
    void EnableNextSlide(bool enable) override;
    void EnableStop(bool enable) override;
    void SetCheckBox(bool checked) override;
    bool IsCheckBoxChecked() const override;
    void SetStartButtonState(int state) override;
    void EnableStartButton(bool enable) override;
    void SetSessionMode(int mode) override;
    void EnablePlayButtons(bool enable) override;
    void SetAnimationsLeft(unsigned int steps) override;
    void SetSlideTime(unsigned int milliseconds) override;
    void SetDoneIsExit(bool) override {}
    void ShowCancelButton(bool) override {}

    void OnCursorChanged(unsigned int position) override;

    /// "3. (12.3) Title": the slide's number, its duration and its title when it has one.
    static std::wstring SlideEntry(const libpresentation::ISlide& slide);
    const CRecordDlgInfoPanelHolder& GetInfoPanel() const { return panel_; }
    const CIconButton& GetStartButton() const { return startButton_; }

private:
    LRESULT OnInitDialog(UINT, WPARAM, LPARAM, BOOL&);
    LRESULT OnShowWindow(UINT, WPARAM shown, LPARAM, BOOL&);
    LRESULT OnDestroy(UINT, WPARAM, LPARAM, BOOL&);
    LRESULT OnOk(WORD, WORD, HWND, BOOL&);
    LRESULT OnCancel(WORD, WORD, HWND, BOOL&);
    LRESULT OnStart(WORD, WORD, HWND, BOOL&);
    LRESULT OnShowNotes(WORD, WORD, HWND, BOOL&);
    LRESULT OnThisSlideOnly(WORD, WORD, HWND, BOOL&);
    LRESULT OnPrevious(WORD, WORD, HWND, BOOL&);
    LRESULT OnNext(WORD, WORD, HWND, BOOL&);
    LRESULT OnStop(WORD, WORD, HWND, BOOL&);
    LRESULT OnPlay(WORD, WORD, HWND, BOOL&);
    LRESULT OnSettings(WORD, WORD, HWND, BOOL&);
    LRESULT OnSlideChosen(WORD, WORD, HWND, BOOL&);
    LRESULT OnNotesChanged(WORD, WORD, HWND, BOOL&);

    /// Sends a button event to the sync controller.
    void Fire(unsigned int event);
    void LayOutForKind();
    void ApplyNotesWidth();
    void FillSlideList();
    void RefreshSlideEntry(int index);
    void RefreshSlideLine();
    void RefreshMessageLine();
    void RefreshNotes();
    void ApplyStartButtonEnabling();
    bool HasDevice() const;
    void StartRecording();
    void NextSlide();
    void StopSession();
    /// Whether recording may start on the slide under the cursor; may end the dialog.
    bool CheckSlide();
    void EndSession(INT_PTR result);
    /// Saves what changed and ends with IDOK; false, the dialog staying, when the save failed.
    bool SaveAndEnd();
    void RepaintVideo();
    static void Enable(HWND item, std::optional<bool>& last, bool enable);
    /// The picture resource, loaded once; empty when it is missing.
    std::shared_ptr<Gdiplus::Bitmap> Image(unsigned int id);
    /// The greyed copy of that picture, made once.
    std::shared_ptr<Gdiplus::Bitmap> DisabledImage(unsigned int id);
    void SetButtonImages(CIconButton& button, unsigned int id, unsigned int disabledId);

    const bool audio_;
    WTL::CButton showNotes_;
    WTL::CButton thisSlideOnly_;
    WTL::CEdit notes_;
    WTL::CComboBox slides_;
    CRecordDlgInfoPanelHolder panel_;
    CIconButtonBig startButton_;
    CIconButtonCenterNoText playButton_, stopButton_, nextButton_, previousButton_;
    std::map<unsigned int, std::shared_ptr<Gdiplus::Bitmap>> images_, disabledImages_;

    int startState_ = -1;
    int sessionMode_ = -1;
    bool startEnabled_ = true;
    int currentSlide_ = -1;
    unsigned int stepsLeft_ = 0;
    unsigned int slideCount_ = 0;
    bool recordingMade_ = false;
    std::optional<bool> prevEnabled_, nextEnabled_, stopEnabled_, checked_, playEnabled_;
    std::optional<unsigned int> slideTime_;
    int fullClientWidth_ = 0;
    int notesLeft_ = 0;

    /// The slide whose notes the edit shows, and the text as shown: an edit
    /// is a text that differs from it, and it goes to that slide alone.
    libpresentation::ISlide* notesSlide_ = nullptr;
    std::wstring shownNotes_;
    bool settingNotes_ = false;
};

} // namespace libtamberly
