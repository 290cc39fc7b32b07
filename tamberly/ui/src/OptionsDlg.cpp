/*
 * Runs the options dialog for recording devices, video format and the default slide duration. The
 * dialog owns the controls, while the controller fills the three lists through the Fill methods
 * and receives selections by list index. Device and format choices reach the controller as they
 * are made; the duration is only written on OK.
 */
#include <tamberly_ui/OptionsDlg.h>

#include <tamberly_ui/OptionsDlgController.h>

#include <libtamberly/Settings.h>

#include <dvkutils/string_utils.h>

#include <algorithm>
#include <cmath>

namespace libtamberly {

namespace {

// The settings keep the duration within these; a text is brought inside them
// before any arithmetic, so that "1e300" or "inf" cannot overflow.
constexpr double kMinSeconds = 0.1;
constexpr double kMaxSeconds = 100.0;

} // namespace

COptionsDlg::COptionsDlg(COptionsDlgController* controller)
    : controller_(controller), duration_(L"The default duration of slides without animation and timings")
{
}

// Returns false and leaves milliseconds alone for empty text, trailing characters or NaN. NaN
// needs its own test because clamping does not remove it.
bool COptionsDlg::ParseDuration(const std::wstring& text, std::uint32_t& milliseconds)
{
    if (text.empty())
        return false;
    bool leftover = false;
    const double seconds = dvkutils::string_to_double(text, &leftover);
    if (leftover || std::isnan(seconds))
        return false;
    const double clamped = std::clamp(seconds, kMinSeconds, kMaxSeconds);
    // Rounds to tenths of a second: 2.34 gives 23.4, then 23.9, then 23, so 2300. An entry of 0.02
    // is first raised to 0.1 and gives 100.
    milliseconds = static_cast<std::uint32_t>(std::floor(clamped * 10 + 0.5)) * 100;
    return true;
}

std::wstring COptionsDlg::FormatDuration(std::uint32_t milliseconds)
{
    return dvkutils::double_to_string(milliseconds / 1000.0, 1, true);
}

// Entries must stay in the given order, as the controller uses the index as a position in its own
// lists. SetCurSel sends no CBN_SELCHANGE, so filling does not call back into OnSelChange.
void COptionsDlg::Fill(WTL::CComboBox& list, const std::vector<std::wstring>& texts, int selected)
{
    list.ResetContent();
    for (const std::wstring& text : texts)
        list.AddString(text.c_str());
    if (!texts.empty())
        list.SetCurSel(selected);
}

void COptionsDlg::FillAudioDevices(const std::vector<std::wstring>& texts, int selected)
{
    Fill(audioDevices_, texts, selected);
}

void COptionsDlg::FillVideoDevices(const std::vector<std::wstring>& texts, int selected)
{
    Fill(videoDevices_, texts, selected);
}

void COptionsDlg::FillVideoFormats(const std::vector<std::wstring>& texts, int selected)
{
    Fill(videoFormats_, texts, selected);
}

LRESULT COptionsDlg::OnInitDialog(UINT, WPARAM, LPARAM, BOOL&)
{
    TranslateWindow(m_hWnd);
    audioDevices_ = GetDlgItem(IDC_AUDIO_DEVICE);
    videoDevices_ = GetDlgItem(IDC_VIDEO_DEVICE);
    videoFormats_ = GetDlgItem(IDC_VIDEO_FORMAT);
    duration_.SubclassWindow(GetDlgItem(IDC_DURATION));
    duration_.SetText(FormatDuration(controller_->GetSettings().GetEmptySlideDuration()));
    // Must come after the lists are attached, because Init calls the Fill methods at once.
    controller_->Init(this);
    return TRUE;
}

LRESULT COptionsDlg::OnDestroy(UINT, WPARAM, LPARAM, BOOL& handled)
{
    // Detaches the subclass while the edit control still exists; the dialog gets WM_DESTROY before
    // its children do.
    duration_.UnsubclassWindow();
    handled = FALSE;
    return 0;
}

LRESULT COptionsDlg::OnOk(WORD, WORD, HWND, BOOL&)
{
    std::uint32_t milliseconds = 0;
    // Text that cannot be parsed keeps the stored duration, and the dialog closes all the same.
    if (ParseDuration(duration_.GetText(), milliseconds))
        controller_->GetSettings().SetEmptySlideDuration(milliseconds);
    EndDialog(IDOK);
    return 0;
}

LRESULT COptionsDlg::OnCancel(WORD, WORD, HWND, BOOL&)
{
    EndDialog(IDCANCEL);
    return 0;
}

LRESULT COptionsDlg::OnSelChange(WORD, WORD id, HWND, BOOL&)
{
    if (id == IDC_AUDIO_DEVICE)
        controller_->OnAudioDeviceSelected(audioDevices_.GetCurSel());
    else if (id == IDC_VIDEO_DEVICE)
        controller_->OnVideoDeviceSelected(videoDevices_.GetCurSel());
    else
        controller_->OnVideoFormatSelected(videoFormats_.GetCurSel());
    return 0;
}

} // namespace libtamberly
