/*
 * Shows a modal open-file dialog built from ordinary controls and writes the choice into the
 * caller's OPENFILENAMEW. GetOpenFileNameW prepares a Session on its stack, MakeDialog builds the
 * window and stores a pointer to that Session in it, and a modal loop runs until EndDialog hides
 * the window. DialogProcedure turns the controls' notifications into changes of folder, filter or
 * typed names. The file-name edit is the single source of the names: clicks write into it and
 * OnOpen reads from it. The last error is kept per thread, while the test policy is shared by the
 * process under a lock.
 */
#include <shell/open_file_dialog.h>

#include <win32/button.h>
#include <win32/combo_box.h>
#include <win32/dialog.h>
#include <win32/edit.h>
#include <win32/gdi.h>
#include <win32/input.h>
#include <win32/list_box.h>
#include <win32/message_box.h>
#include <win32/message_loop.h>
#include <win32/path.h>
#include <win32/static_control.h>
#include <win32/text.h>
#include <win32/window.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <fnmatch.h>

namespace {

// A private message, posted once the dialog is shown, that makes DialogProcedure run the policy
// from inside the modal loop.
constexpr UINT kRunPolicy = WM_APP + 0x3F0;
constexpr int kWidth = 520;
// The lowest button ends at y 292, so a template's panel can start at this height without covering
// the controls.
constexpr int kControlsHeight = 300;

// GetOpenFileNameW clears it on entry, so it describes the thread's latest call.
thread_local DWORD lastError = 0;

// Allocated once and not freed, so no destructor runs at process exit while another thread might
// still use the lock. Policy does the same.
std::mutex& PolicyLock()
{
    static auto* lock = new std::mutex;
    return *lock;
}

// Read and replace this only while holding PolicyLock.
shell::OpenFileDialogPolicy& Policy()
{
    static auto* policy = new shell::OpenFileDialogPolicy;
    return *policy;
}

struct Filter {
    std::wstring description;
    std::vector<std::string> patterns; // UTF-8, matched without regard to case
};

// What one running dialog knows; lives on the stack of GetOpenFileNameW.
struct Session {
    // The caller's structure, not owned. It is read while the dialog runs and receives the result.
    OPENFILENAMEW* open = nullptr;
    std::vector<Filter> filters;
    // Counts from 0 and must be a valid index into `filters`, as Populate uses it unchecked. The
    // caller's nFilterIndex counts from 1.
    size_t filter = 0;
    std::filesystem::path folder; // Linux form
    HWND panel = nullptr;
    // Becomes true only when a result was written. Cancel leaves it false, and it is what
    // GetOpenFileNameW returns in the end.
    bool ok = false;
};

// Null until MakeDialog has stored the pointer, so messages sent while the window is being created
// find no session.
Session* SessionOf(HWND dialog)
{
    return reinterpret_cast<Session*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// The text holds pairs of a description and its patterns, each ended by a NUL. "Sound\0*.wav;
// *.mp3\0\0" gives one filter named Sound with the patterns *.wav and *.mp3.
std::vector<Filter> ParseFilters(LPCWSTR text)
{
    std::vector<Filter> filters;
    for (const wchar_t* p = text; p && *p;) {
        Filter filter;
        filter.description = p;
        p += filter.description.size() + 1;
        const std::wstring patterns = p;
        p += patterns.size() + 1;
        size_t start = 0;
        while (start <= patterns.size()) {
            // With no further semicolon, find gives npos and min turns that into the end of the
            // text. For "*.wav; *.mp3" the pieces end at 5 and 12, and the next start, 13, is past
            // the size of 12 and stops the loop.
            const size_t end = std::min(patterns.find(L';', start), patterns.size());
            std::wstring pattern = patterns.substr(start, end - start);
            // Removes the blanks after a semicolon. For a piece of blanks alone the search gives
            // npos, which erases it all, and the next test drops it.
            pattern.erase(0, pattern.find_first_not_of(L' '));
            if (!pattern.empty())
                filter.patterns.push_back(win32::WideToUtf8(pattern));
            start = end + 1;
        }
        filters.push_back(std::move(filter));
    }
    // Guarantees at least one filter, so index 0 is valid even when the caller gives none.
    if (filters.empty())
        filters.push_back(Filter{L"*.*", {"*"}});
    return filters;
}

bool Matches(const Filter& filter, const std::string& name)
{
    // "*.*" is treated as matching everything, as Windows users expect. fnmatch would insist on a
    // dot and leave out a file such as README.
    for (const std::string& pattern : filter.patterns)
        if (pattern == "*.*" || fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0)
            return true;
    return false;
}

std::wstring WindowsPath(const std::filesystem::path& path)
{
    return win32::FromLinuxPath(path.string());
}

// `linux` is changed only on success, so a caller's earlier value survives a path that cannot be
// translated.
bool ToLinux(const std::wstring& path, std::filesystem::path& linux)
{
    std::string text;
    if (!win32::ToLinuxPath(path, text))
        return false;
    linux = text;
    return true;
}

HWND Control(HWND dialog, int id)
{
    return GetDlgItem(dialog, id);
}

std::wstring TextOf(HWND window)
{
    // The control writes a closing NUL, so the string gets one extra character for it and is cut
    // back afterwards.
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

std::wstring ListText(HWND list, int index)
{
    const auto length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // A bad index gives LB_ERR, which is negative, and becomes an empty string.
    if (length < 0)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

// Fills both lists from the session's folder and filter.
void Populate(HWND dialog, Session& session)
{
    HWND folders = Control(dialog, shell::kOpenFolderList);
    HWND files = Control(dialog, shell::kOpenFileList);
    SendMessageW(folders, LB_RESETCONTENT, 0, 0);
    SendMessageW(files, LB_RESETCONTENT, 0, 0);
    std::vector<std::wstring> folderNames, fileNames;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an end iterator, so the file list
    // is simply left empty.
    for (const auto& entry : std::filesystem::directory_iterator(session.folder, error)) {
        const std::string name = entry.path().filename().string();
        // Both tests follow links, so a link to a folder is listed as a folder. An entry whose
        // kind cannot be determined, such as a broken link, goes into neither list.
        std::error_code kindError;
        if (entry.is_directory(kindError))
            folderNames.push_back(win32::Utf8ToWide(name));
        else if (entry.is_regular_file(kindError) && Matches(session.filters[session.filter], name))
            fileNames.push_back(win32::Utf8ToWide(name));
    }
    // The list boxes do not have the sort style, so they keep this order. It compares character
    // codes, which puts "Zoo" before "abc".
    std::sort(folderNames.begin(), folderNames.end());
    std::sort(fileNames.begin(), fileNames.end());
    // Added after sorting to keep it on top. The root gets no such entry; it needs its own test
    // because its parent path is itself and not empty.
    if (session.folder.has_parent_path() && session.folder != session.folder.root_path())
        folderNames.insert(folderNames.begin(), L"..");
    for (const std::wstring& name : folderNames)
        SendMessageW(folders, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    for (const std::wstring& name : fileNames)
        SendMessageW(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SetWindowTextW(Control(dialog, shell::kOpenFolderLabel), WindowsPath(session.folder).c_str());
}

void EnterFolder(HWND dialog, Session& session, const std::filesystem::path& folder)
{
    std::error_code error;
    // Resolves links and ".." so that the folder shown is the real one. If that fails or the
    // target is no folder, the session, the edit and the lists stay as they were.
    const std::filesystem::path target = std::filesystem::weakly_canonical(folder, error);
    if (error || !std::filesystem::is_directory(target, error))
        return;
    session.folder = target;
    // Names typed for the old folder would mean other files in the new one.
    SetWindowTextW(Control(dialog, shell::kOpenFileName), L"");
    Populate(dialog, session);
}

// The names in the edit: several in quotes, or one as it stands.
std::vector<std::wstring> TypedNames(const std::wstring& text)
{
    // The text `my file.wav` is one name, blanks inside included. The text `"a.wav" "b.wav"` gives
    // two. Once there is a quote, text outside the quotes is ignored, as are an empty pair and a
    // quote that is not closed.
    std::vector<std::wstring> names;
    if (text.find(L'"') == std::wstring::npos) {
        std::wstring name = text;
        name.erase(0, name.find_first_not_of(L' '));
        name.erase(name.find_last_not_of(L' ') + 1);
        if (!name.empty())
            names.push_back(name);
        return names;
    }
    for (size_t at = text.find(L'"'); at != std::wstring::npos;) {
        const size_t end = text.find(L'"', at + 1);
        if (end == std::wstring::npos)
            break;
        if (end > at + 1)
            names.push_back(text.substr(at + 1, end - at - 1));
        at = text.find(L'"', end + 1);
    }
    return names;
}

// Writes the result into the caller's buffers; false (with the error set) when it does not fit.
bool WriteResult(OPENFILENAMEW& open, const std::wstring& folder, const std::vector<std::wstring>& names)
{
    std::wstring result;
    // For the folder C:\snd and the name a.wav the text is C:\snd\a.wav: the name starts at offset
    // 7 and the extension at 9. With no dot the extension offset points at the closing NUL.
    if (names.size() == 1) {
        result = folder;
        if (result.empty() || result.back() != L'\\')
            result += L'\\';
        const size_t nameStart = result.size();
        result += names.front();
        open.nFileOffset = static_cast<WORD>(nameStart);
        const size_t dot = names.front().rfind(L'.');
        open.nFileExtension = static_cast<WORD>(dot == std::wstring::npos ? result.size() : nameStart + dot + 1);
        result += L'\0';
    } else {
        // For a.wav and b.wav in C:\snd this gives "C:\snd\0a.wav\0b.wav\0\0". The first name is
        // at offset 7, and the size with all NULs is 20.
        result = folder;
        result += L'\0';
        open.nFileOffset = static_cast<WORD>(result.size());
        open.nFileExtension = 0;
        for (const std::wstring& name : names) {
            result += name;
            result += L'\0';
        }
    }
    // The second NUL closes the list in both forms. It counts towards the size compared with
    // nMaxFile below, and towards the size reported to the caller.
    result += L'\0';
    if (!open.lpstrFile || result.size() > open.nMaxFile) {
        lastError = FNERR_BUFFERTOOSMALL;
        if (open.lpstrFile && open.nMaxFile >= 1)
            open.lpstrFile[0] = static_cast<wchar_t>(result.size());
        return false;
    }
    std::copy(result.begin(), result.end(), open.lpstrFile);
    // The title is cut to fit, with room kept for its NUL, and does not make the call fail. For
    // several files it is the first name.
    if (open.lpstrFileTitle && open.nMaxFileTitle > 0) {
        const std::wstring& title = names.front();
        const size_t count = std::min<size_t>(title.size(), open.nMaxFileTitle - 1);
        std::copy_n(title.c_str(), count, open.lpstrFileTitle);
        open.lpstrFileTitle[count] = L'\0';
    }
    return true;
}

// Acts on the names in the edit: enters a folder, complains about a missing file, or writes the
// result and ends the dialog. With nothing typed the dialog just stays open.
void OnOpen(HWND dialog, Session& session)
{
    OPENFILENAMEW& open = *session.open;
    std::vector<std::wstring> names = TypedNames(TextOf(Control(dialog, shell::kOpenFileName)));
    if (names.empty())
        return;
    // Without multiple selection, quoted text may still hold several names; the first one counts.
    // The empty case has already returned, so resize can only shorten.
    if (!(open.Flags & OFN_ALLOWMULTISELECT))
        names.resize(1);
    std::filesystem::path folder = session.folder;
    if (names.size() == 1) {
        // One name may be a folder to enter, or a full path of its own.
        std::filesystem::path named;
        // A name counts as a full path only if it has a backslash and can be translated. Otherwise
        // it is looked up in the folder on show.
        const bool absolute = names.front().find(L'\\') != std::wstring::npos && ToLinux(names.front(), named);
        if (!absolute)
            named = folder / win32::WideToUtf8(names.front());
        std::error_code error;
        if (std::filesystem::is_directory(named, error)) {
            EnterFolder(dialog, session, named);
            return;
        }
        if (absolute) {
            // WriteResult takes folder and name apart. Typing C:\snd\a.wav therefore returns a
            // file from C:\snd, whichever folder the dialog is showing.
            folder = named.parent_path();
            names.front() = win32::Utf8ToWide(named.filename().string());
        }
    }
    // The first name that is not a regular file stops the whole request. The dialog stays open
    // with the typed text intact, so the user can correct it.
    if (open.Flags & OFN_FILEMUSTEXIST)
        for (const std::wstring& name : names) {
            std::error_code error;
            if (!std::filesystem::is_regular_file(folder / win32::WideToUtf8(name), error)) {
                const std::wstring text = name + L"\nFile not found.\nCheck the file name and try again.";
                MessageBoxW(dialog, text.c_str(), open.lpstrTitle ? open.lpstrTitle : L"Open", MB_OK | MB_ICONWARNING);
                return;
            }
        }
    open.nFilterIndex = static_cast<DWORD>(session.filter + 1);
    // A result too large for the buffer ends the dialog as well. WriteResult has then set
    // lastError, which lets the caller tell this from Cancel.
    session.ok = WriteResult(open, WindowsPath(folder), names);
    EndDialog(dialog, session.ok ? IDOK : IDCANCEL);
}

void OnFileChosen(HWND dialog, Session& session)
{
    HWND files = Control(dialog, shell::kOpenFileList);
    const auto index = static_cast<int>(SendMessageW(files, LB_GETCURSEL, 0, 0));
    if (index < 0)
        return;
    const std::wstring name = ListText(files, index);
    HWND edit = Control(dialog, shell::kOpenFileName);
    // The high bit of GetKeyState means that the key is down.
    const bool adding = (session.open->Flags & OFN_ALLOWMULTISELECT) && (GetKeyState(VK_CONTROL) & 0x8000);
    if (!adding) {
        SetWindowTextW(edit, name.c_str());
        return;
    }
    // Rebuilds the whole edit in quoted form. With a.wav in it, a Ctrl+click on b.wav gives
    // "a.wav" "b.wav". A name already there is not added twice, and a second Ctrl+click does not
    // remove it.
    std::vector<std::wstring> names = TypedNames(TextOf(edit));
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
    std::wstring text;
    for (const std::wstring& each : names)
        text += (text.empty() ? L"\"" : L" \"") + each + L"\"";
    SetWindowTextW(edit, text.c_str());
}

INT_PTR CALLBACK PanelProcedure(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    // MakeDialog passes the OPENFILENAMEW as the creation parameter. Messages that arrive before
    // this one find a null pointer and do not reach the hook.
    if (message == WM_INITDIALOG)
        SetWindowLongPtrW(panel, DWLP_USER, lParam);
    auto* open = reinterpret_cast<OPENFILENAMEW*>(GetWindowLongPtrW(panel, DWLP_USER));
    if (!open || !(open->Flags & OFN_ENABLEHOOK) || !open->lpfnHook)
        return FALSE;
    return static_cast<INT_PTR>(open->lpfnHook(panel, message, wParam, lParam));
}

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    Session* session = SessionOf(dialog);
    if (!session)
        return FALSE;
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const WORD code = HIWORD(wParam);
        if (id == IDOK) {
            OnOpen(dialog, *session);
            return TRUE;
        }
        if (id == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        if (id == shell::kOpenFolderList && code == LBN_DBLCLK) {
            HWND folders = Control(dialog, shell::kOpenFolderList);
            const auto index = static_cast<int>(SendMessageW(folders, LB_GETCURSEL, 0, 0));
            if (index >= 0) {
                const std::wstring name = ListText(folders, index);
                EnterFolder(dialog, *session,
                            name == L".." ? session->folder.parent_path() : session->folder / win32::WideToUtf8(name));
            }
            return TRUE;
        }
        if (id == shell::kOpenFileList && code == LBN_SELCHANGE) {
            OnFileChosen(dialog, *session);
            return TRUE;
        }
        // The name goes into the edit first, because OnOpen takes its names from there.
        if (id == shell::kOpenFileList && code == LBN_DBLCLK) {
            OnFileChosen(dialog, *session);
            OnOpen(dialog, *session);
            return TRUE;
        }
        if (id == shell::kOpenFilterList && code == CBN_SELCHANGE) {
            const auto index = SendMessageW(Control(dialog, shell::kOpenFilterList), CB_GETCURSEL, 0, 0);
            // Rejects the negative CB_ERR and anything past the end, since Populate indexes
            // `filters` with this value.
            if (index >= 0 && static_cast<size_t>(index) < session->filters.size()) {
                session->filter = static_cast<size_t>(index);
                Populate(dialog, *session);
            }
            return TRUE;
        }
        return FALSE;
    }
    case kRunPolicy: {
        // The policy is copied under the lock but called without it. It drives the dialog and may
        // itself call SetOpenFileDialogPolicy, which would deadlock if the lock were still held.
        shell::OpenFileDialogPolicy policy;
        {
            std::lock_guard<std::mutex> guard(PolicyLock());
            policy = Policy();
        }
        if (policy)
            policy(dialog);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

HWND MakeControl(HWND dialog, LPCWSTR className, LPCWSTR text, DWORD style, RECT rect, int id, HFONT font)
{
    // For a child window the menu argument carries the control's id, which is how GetDlgItem finds
    // it later.
    HWND control = CreateWindowExW(0, className, text, style | WS_CHILD | WS_VISIBLE, rect.left, rect.top,
                                   rect.right - rect.left, rect.bottom - rect.top, dialog,
                                   reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), nullptr, nullptr);
    if (control) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // Made in tab order: each goes below the ones before it.
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return control;
}

// The dialog's window and controls, with the panel below them; null on failure.
HWND MakeDialog(Session& session, HWND owner)
{
    OPENFILENAMEW& open = *session.open;
    const LPCWSTR title = open.lpstrTitle ? open.lpstrTitle : L"Open";
    // WS_EX_CONTROLPARENT marks the window as one whose children take part in Tab navigation.
    HWND dialog = CreateWindowExW(WS_EX_CONTROLPARENT, WC_DIALOG, title, WS_POPUP | WS_CAPTION | WS_SYSMENU, 100, 100,
                                  kWidth, kControlsHeight, owner, nullptr, nullptr, nullptr);
    if (!dialog)
        return nullptr;
    // CreateWindowExW, unlike the template functions, sets no dialog procedure and sends no
    // WM_INITDIALOG. So both slots are filled by hand, and GetOpenFileNameW fills the lists
    // itself.
    SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(&DialogProcedure));
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&session));
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Rectangles are left, top, right, bottom in the dialog's client area, and the order of the
    // entries is the tab order. The combo box's height includes its dropped-down list, so it
    // reaches to 400 although the closed box is small. Labels that are never looked up have the id
    // -1.
    struct Item {
        LPCWSTR className;
        LPCWSTR text;
        DWORD style;
        RECT rect;
        int id;
    } items[] = {
        {WC_STATICW, L"Look in:", 0, {10, 12, 68, 28}, -1},
        {WC_STATICW, L"", SS_LEFTNOWORDWRAP, {70, 12, 510, 28}, shell::kOpenFolderLabel},
        {WC_LISTBOXW,
         L"",
         WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY,
         {10, 34, 170, 232},
         shell::kOpenFolderList},
        {WC_LISTBOXW, L"", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, {180, 34, 510, 232}, shell::kOpenFileList},
        {WC_STATICW, L"File name:", 0, {10, 244, 88, 260}, -1},
        {WC_EDITW, L"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {90, 240, 400, 262}, shell::kOpenFileName},
        {WC_STATICW, L"Files of type:", 0, {10, 272, 88, 288}, -1},
        {WC_COMBOBOXW, L"", WS_TABSTOP | CBS_DROPDOWNLIST, {90, 268, 400, 400}, shell::kOpenFilterList},
        {WC_BUTTONW, L"Open", WS_TABSTOP | BS_DEFPUSHBUTTON, {410, 240, 510, 264}, IDOK},
        {WC_BUTTONW, L"Cancel", WS_TABSTOP | BS_PUSHBUTTON, {410, 268, 510, 292}, IDCANCEL},
    };
    for (const Item& item : items)
        if (!MakeControl(dialog, item.className, item.text, item.style, item.rect, item.id, font)) {
            DestroyWindow(dialog);
            return nullptr;
        }
    HWND filterList = Control(dialog, shell::kOpenFilterList);
    for (const Filter& filter : session.filters)
        SendMessageW(filterList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(filter.description.c_str()));
    // Setting the selection from code sends no CBN_SELCHANGE, so this does not trigger Populate.
    SendMessageW(filterList, CB_SETCURSEL, session.filter, 0);
    int height = kControlsHeight;
    if (open.Flags & OFN_ENABLETEMPLATE) {
        session.panel = CreateDialogParamW(open.hInstance, open.lpTemplateName, dialog, &PanelProcedure,
                                           reinterpret_cast<LPARAM>(&open));
        if (!session.panel) {
            // Set here so that GetOpenFileNameW keeps this error and does not replace it with the
            // general CDERR_DIALOGFAILURE.
            lastError = CDERR_FINDRESFAILURE;
            DestroyWindow(dialog);
            return nullptr;
        }
        RECT panel;
        // The rectangle is in screen coordinates, so just its height is used. A panel 80 high
        // makes the dialog 300 + 80 + 8 = 388 high.
        GetWindowRect(session.panel, &panel);
        SetWindowPos(session.panel, nullptr, 0, kControlsHeight, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(session.panel, SW_SHOW);
        height += panel.bottom - panel.top;
    }
    SetWindowPos(dialog, nullptr, 0, 0, kWidth, height + 8, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return dialog;
}

// Where the dialog opens: the initial folder, else the folder of a path in the
// buffer, else the working folder; the buffer's name goes into the edit.
void StartPlace(Session& session, std::wstring& initialName)
{
    const OPENFILENAMEW& open = *session.open;
    std::error_code error;
    session.folder = std::filesystem::current_path(error);
    std::filesystem::path folder;
    // An initial folder that cannot be translated or does not exist is ignored, and the working
    // folder stays.
    if (open.lpstrInitialDir && ToLinux(open.lpstrInitialDir, folder) && std::filesystem::is_directory(folder, error))
        session.folder = folder;
    if (!open.lpstrFile || !open.lpstrFile[0])
        return;
    const std::wstring given(open.lpstrFile);
    std::filesystem::path path;
    // A full path in the buffer overrides lpstrInitialDir. C:\snd\a.wav opens C:\snd, if that
    // exists, with a.wav in the edit; a path that is itself a folder opens it and leaves the edit
    // empty.
    if (given.find(L'\\') != std::wstring::npos && ToLinux(given, path)) {
        if (std::filesystem::is_directory(path, error)) {
            session.folder = path;
            return;
        }
        if (std::filesystem::is_directory(path.parent_path(), error))
            session.folder = path.parent_path();
        initialName = win32::Utf8ToWide(path.filename().string());
        return;
    }
    initialName = given;
}

} // namespace

BOOL GetOpenFileNameW(LPOPENFILENAMEW open)
{
    lastError = 0;
    if (!open || open->lStructSize != sizeof(OPENFILENAMEW)) {
        lastError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    Session session;
    session.open = open;
    session.filters = ParseFilters(open->lpstrFilter);
    // Turns the caller's index, which counts from 1, into one from 0: 2 of 3 filters becomes 1.
    // Zero or a number past the end selects the first filter.
    session.filter =
        open->nFilterIndex >= 1 && open->nFilterIndex <= session.filters.size() ? open->nFilterIndex - 1 : 0;
    std::wstring initialName;
    StartPlace(session, initialName);
    // The caller may pass a child control; its top-level window is used as the owner.
    HWND owner = open->hwndOwner ? GetAncestor(open->hwndOwner, GA_ROOT) : nullptr;
    HWND dialog = MakeDialog(session, owner);
    if (!dialog) {
        // MakeDialog may already have set a more exact error, which is kept.
        if (!lastError)
            lastError = CDERR_DIALOGFAILURE;
        return FALSE;
    }
    Populate(dialog, session);
    SetWindowTextW(Control(dialog, shell::kOpenFileName), initialName.c_str());
    ShowWindow(dialog, SW_SHOW);
    SetFocus(Control(dialog, shell::kOpenFileName));
    // Posted, not sent, so that it is handled by the modal loop below, when the dialog is filled,
    // visible and focused.
    PostMessageW(dialog, kRunPolicy, 0, 0);
    // The loop of a modal dialog: the thread's filter first, then the dialog's keys.
    auto previous = std::make_shared<win32::MessageFilter>();
    *previous = win32::SetMessageFilter([previous, dialog](MSG& message) {
        // `previous` is shared because this lambda has to exist before SetMessageFilter can return
        // the filter it replaces. The assignment fills it in afterwards.
        if (*previous && (*previous)(message))
            return true;
        return IsDialogMessageW(dialog, &message) != FALSE;
    });
    bool ended = false;
    session.ok = false;
    // EndDialog hides the dialog; that is the sign its loop is over.
    win32::RunModalLoop(owner, [&] {
        ended = !IsWindow(dialog) || !IsWindowVisible(dialog);
        return ended;
    });
    // Put back before the window goes, so the filter that refers to `dialog` is no longer in
    // place.
    win32::SetMessageFilter(*previous);
    // EndDialog only hid the window. It must be destroyed before returning, because it holds a
    // pointer to the Session on this stack.
    if (IsWindow(dialog))
        DestroyWindow(dialog);
    return session.ok ? TRUE : FALSE;
}

DWORD CommDlgExtendedError()
{
    return lastError;
}

shell::OpenFileDialogPolicy shell::SetOpenFileDialogPolicy(OpenFileDialogPolicy policy)
{
    std::lock_guard<std::mutex> guard(PolicyLock());
    // After the swap the parameter holds the old policy, which is returned, so a caller can put it
    // back later.
    std::swap(policy, Policy());
    return policy;
}

HWND shell::GetOpenFileDialogPanel(HWND dialog)
{
    // `dialog` must be a window made by MakeDialog, as its user slot is read as a Session pointer.
    Session* session = SessionOf(dialog);
    return session ? session->panel : nullptr;
}

std::vector<std::wstring> shell::GetOpenFileDialogFiles(HWND dialog)
{
    std::vector<std::wstring> names;
    HWND files = Control(dialog, kOpenFileList);
    const auto count = static_cast<int>(SendMessageW(files, LB_GETCOUNT, 0, 0));
    // If the list cannot be found the count is not positive, and the result is empty.
    for (int i = 0; i < count; ++i)
        names.push_back(ListText(files, i));
    return names;
}

bool shell::ClickOpenFileDialogEntry(HWND dialog, int listId, const std::wstring& name, bool doubleClick)
{
    HWND list = Control(dialog, listId);
    // The start index -1 searches the list from its first entry. A name that is not there gives a
    // negative index, and nothing is clicked.
    const auto index =
        SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
    if (index < 0)
        return false;
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // LB_SETCURSEL does not notify the parent, so the notification a real click would cause is
    // sent by hand. For a double-click the selection change comes first, as it does with a mouse.
    // The sends are synchronous, so the dialog has reacted by the time this returns.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    if (doubleClick)
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
    return true;
}
