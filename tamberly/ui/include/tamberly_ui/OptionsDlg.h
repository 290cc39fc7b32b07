#pragma once

#include <tamberly_ui/AutoTranslateCommon.h>
#include <tamberly_ui/NubmberEditBox.h>

#include <atl/controls.h>
#include <atl/dialog_impl.h>

#include <string>
#include <vector>

namespace libtamberly {

class COptionsDlgController;

/// The recording devices, the camera format and the default slide duration.
class COptionsDlg : public ATL::CDialogImpl<COptionsDlg>,
                    public kestrelwick_commons::CAutoTranslateCommon<CTranslator> {
public:
    enum { IDD = 440 };
    enum { IDC_DURATION = 1019, IDC_AUDIO_DEVICE = 1005, IDC_VIDEO_DEVICE = 1006, IDC_VIDEO_FORMAT = 1007 };

    explicit COptionsDlg(COptionsDlgController* controller);

    BEGIN_MSG_MAP(COptionsDlg)
    MESSAGE_HANDLER(WM_INITDIALOG, OnInitDialog)
    MESSAGE_HANDLER(WM_DESTROY, OnDestroy)
    COMMAND_ID_HANDLER(IDOK, OnOk)
    COMMAND_ID_HANDLER(IDCANCEL, OnCancel)
    COMMAND_HANDLER(IDC_AUDIO_DEVICE, CBN_SELCHANGE, OnSelChange)
    COMMAND_HANDLER(IDC_VIDEO_DEVICE, CBN_SELCHANGE, OnSelChange)
    COMMAND_HANDLER(IDC_VIDEO_FORMAT, CBN_SELCHANGE, OnSelChange)
    END_MSG_MAP()

    void FillAudioDevices(const std::vector<std::wstring>& texts, int selected);
    void FillVideoDevices(const std::vector<std::wstring>& texts, int selected);
    void FillVideoFormats(const std::vector<std::wstring>& texts, int selected);

    /// The duration in milliseconds that a text of seconds stands for, rounded
    /// to tenths of a second and kept to 0.1 .. 100 s; false when the text is
    /// not wholly a number.
    static bool ParseDuration(const std::wstring& text, std::uint32_t& milliseconds);
    /// Milliseconds as seconds with at most one decimal: 2500 shows "2.5".
    static std::wstring FormatDuration(std::uint32_t milliseconds);

private:
    LRESULT OnInitDialog(UINT, WPARAM, LPARAM, BOOL&);
    LRESULT OnDestroy(UINT, WPARAM, LPARAM, BOOL&);
    LRESULT OnOk(WORD, WORD, HWND, BOOL&);
    LRESULT OnCancel(WORD, WORD, HWND, BOOL&);
    LRESULT OnSelChange(WORD, WORD id, HWND, BOOL&);
    static void Fill(WTL::CComboBox& list, const std::vector<std::wstring>& texts, int selected);

    COptionsDlgController* controller_;
    WTL::CComboBox audioDevices_;
    WTL::CComboBox videoDevices_;
    WTL::CComboBox videoFormats_;
    CNubmberEditBox duration_;
};

} // namespace libtamberly
