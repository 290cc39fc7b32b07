/*
 * Shows the system's open dialog with an added panel, which holds a copy check box and a list of
 * insert positions, for audio or for video tracks. The constructors take the starting choices from
 * the settings, and PanelHook keeps them current while the dialog is up. After a confirmed dialog,
 * DoModal turns the result buffer into full paths and has the derived class write the folder and
 * choices back. A cancelled dialog leaves the settings as they were.
 */
#include <tamberly_ui/ImportDlg.h>

#include <libtamberly/Settings.h>

#include <dvkutils/path_utils.h>

#include <win32/button.h>
#include <win32/combo_box.h>
#include <win32/dialog.h>
#include <win32/message.h>
#include <win32/resource.h>
#include <win32/window.h>

#include <algorithm>

namespace libtamberly::import {

namespace {

constexpr CImportDlg::SKind kAudio{316, L"TQ_IMPORT_AUDIO_TRACKS", L"TQ_IMPORT_AUDIO_TRACKS_FILTER"};
constexpr CImportDlg::SKind kVideo{317, L"TQ_IMPORT_VIDEO_TRACKS", L"TQ_IMPORT_VIDEO_TRACKS_FILTER"};

} // namespace

// A stored position of kAtCurrentSlide becomes kAtCursor when that entry is not offered, as the
// panel's list would otherwise have no entry to select.
CImportDlg::CImportDlg(CSettings& settings, bool offerCurrentSlide, const SKind& kind, bool copy, int position,
                       const std::wstring& lastFolder)
    : settings_(settings), offerCurrentSlide_(offerCurrentSlide), copy_(copy),
      position_(!offerCurrentSlide && position == kAtCurrentSlide ? kAtCursor : position), initialFolder_(lastFolder),
      title_(Translate(kind.titleKey)), filter_(MakeFilter(Translate(kind.filterKey))),
      result_(kResultCharacters, L'\0')
{
    open_.lStructSize = sizeof(open_);
    open_.hInstance = GetModuleHandleW(nullptr);
    // open_ keeps bare pointers into filter_, result_, initialFolder_ and title_, so these strings
    // must not be reassigned or resized while the object is in use.
    open_.lpstrFilter = filter_.c_str();
    open_.lpstrFile = result_.data();
    open_.nMaxFile = static_cast<DWORD>(result_.size());
    open_.lpstrInitialDir = initialFolder_.empty() ? nullptr : initialFolder_.c_str();
    open_.lpstrTitle = title_.c_str();
    // OFN_EXPLORER makes a multiple selection come back as strings separated by NULs, which
    // ReadResult depends on. OFN_ENABLETEMPLATE and OFN_ENABLEHOOK bring in the panel and
    // PanelHook.
    open_.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT |
                  OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_EXPLORER;
    open_.lpTemplateName = MAKEINTRESOURCEW(kind.panelTemplate);
    open_.lpfnHook = PanelHook;
    open_.lCustData = reinterpret_cast<LPARAM>(this);
}

CImportDlg::~CImportDlg() = default;

std::wstring CImportDlg::MakeFilter(const std::wstring& translated)
{
    // Without a translation the list still offers one entry. "All files|*.*|" becomes two strings
    // with one closing NUL, and the loop below adds the second.
    std::wstring filter = translated.empty() ? std::wstring(L"All files|*.*|") : translated;
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    // Pairs end with one NUL each and the list with another; a text without
    // its closing "|" would run into whatever follows.
    while (filter.size() < 2 || filter[filter.size() - 1] != L'\0' || filter[filter.size() - 2] != L'\0')
        filter.push_back(L'\0');
    return filter;
}

INT_PTR CImportDlg::DoModal(HWND owner)
{
    fileNames_.clear();
    // The dialog reads this buffer as the initial file name, so a selection left from an earlier
    // run would show up again.
    std::fill(result_.begin(), result_.end(), L'\0');
    open_.hwndOwner = owner;
    // Zero means a cancelled dialog or an error, such as a selection too long for the buffer; the
    // caller sees IDCANCEL for both.
    if (!GetOpenFileNameW(&open_))
        return IDCANCEL;
    StoreChoices(ReadResult());
    return IDOK;
}

// One chosen file arrives as a single full path, several as the folder followed by bare names.
// "C:\a", "x.wav", "y.wav" gives C:\a\x.wav and C:\a\y.wav. Returns the folder in both cases.
std::wstring CImportDlg::ReadResult()
{
    std::vector<std::wstring> parts;
    // Steps over each string and its NUL, and stops at the empty string that closes the list.
    for (const wchar_t* part = result_.data(); *part; part += parts.back().size() + 1)
        parts.emplace_back(part);
    if (parts.size() == 1) {
        fileNames_ = parts;
        return dvkutils::get_parent_folder(parts.front());
    }
    const std::wstring folder = parts.empty() ? std::wstring() : parts.front();
    for (size_t i = 1; i < parts.size(); ++i)
        fileNames_.push_back(dvkutils::add_trailing_slash(folder) + parts[i]);
    return folder;
}

void CImportDlg::InitPanel(HWND panel)
{
    CheckDlgButton(panel, IDC_COPY, copy_ ? BST_CHECKED : BST_UNCHECKED);
    HWND list = GetDlgItem(panel, IDC_POSITION);
    const struct {
        const wchar_t* key;
        int value;
    } items[] = {{L"TQ_IMPORT_OPTION_AT_CURRENT_SLIDE", kAtCurrentSlide},
                 {L"TQ_IMPORT_OPTION_AT_CURSOR_POS", kAtCursor},
                 {L"TQ_IMPORT_OPTION_AFTER_TRACKS", kAfterTracks}};
    for (const auto& item : items) {
        if (item.value == kAtCurrentSlide && !offerCurrentSlide_)
            continue;
        // The value travels as item data under the index the list returned, so neither a skipped
        // entry nor the list's order can shift the meaning of a choice.
        const auto index = SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Translate(item.key).c_str()));
        SendMessageW(list, CB_SETITEMDATA, static_cast<WPARAM>(index), item.value);
        if (item.value == position_)
            SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    TranslateWindow(panel);
}

UINT_PTR CALLBACK CImportDlg::PanelHook(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        // For this message lParam points to the OPENFILENAMEW passed in, whose lCustData carries
        // the object. It is kept in the window, since later messages do not bring it.
        auto* self = reinterpret_cast<CImportDlg*>(reinterpret_cast<const OPENFILENAMEW*>(lParam)->lCustData);
        SetWindowLongPtrW(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->InitPanel(panel);
        return 0;
    }
    // Messages that arrive before WM_INITDIALOG find no object here and go to the default
    // handling.
    auto* self = reinterpret_cast<CImportDlg*>(GetWindowLongPtrW(panel, GWLP_USERDATA));
    if (!self || message != WM_COMMAND)
        return 0;
    // Choices are copied out at once, because the controls no longer exist when StoreChoices runs.
    if (LOWORD(wParam) == IDC_COPY && HIWORD(wParam) == BN_CLICKED) {
        self->copy_ = IsDlgButtonChecked(panel, IDC_COPY) == BST_CHECKED;
    } else if (LOWORD(wParam) == IDC_POSITION && HIWORD(wParam) == CBN_SELCHANGE) {
        HWND list = GetDlgItem(panel, IDC_POSITION);
        const auto index = SendMessageW(list, CB_GETCURSEL, 0, 0);
        if (index >= 0)
            self->position_ = static_cast<int>(SendMessageW(list, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    }
    return 0;
}

CImportAudioDlg::CImportAudioDlg(CSettings& settings, bool offerCurrentSlide)
    : CImportDlg(settings, offerCurrentSlide, kAudio, settings.GetCopyImportedAudio(),
                 settings.GetImportAudioPosition(), settings.GetLastAudioFolder())
{
}

void CImportAudioDlg::StoreChoices(const std::wstring& folder)
{
    settings_.SetLastAudioFolder(folder);
    settings_.SetCopyImportedAudio(GetCopyToResourceFolder());
    settings_.SetImportAudioPosition(GetInsertPosition());
}

CImportVideoDlg::CImportVideoDlg(CSettings& settings, bool offerCurrentSlide)
    : CImportDlg(settings, offerCurrentSlide, kVideo, settings.GetCopyImportedVideo(),
                 settings.GetImportVideoPosition(), settings.GetLastVideoFolder())
{
}

void CImportVideoDlg::StoreChoices(const std::wstring& folder)
{
    settings_.SetLastVideoFolder(folder);
    settings_.SetCopyImportedVideo(GetCopyToResourceFolder());
    settings_.SetImportVideoPosition(GetInsertPosition());
}

} // namespace libtamberly::import
