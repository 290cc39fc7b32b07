// The program that plays the presentation program's add-in: it opens a .pptx
// in the in-process PowerPoint, holds a window as PowerPoint's, and once the
// editor's loop runs creates "CorvaleTamberly2.Editor", advises a sink and
// launches it; it ends when the sink hears OnCloseDialog. Headless, it writes a
// PNG of each top-level window once the editor is up, prints the paths and
// closes the editor.
//
//   tamberly-host PRESENTATION.pptx [--slide N] [--window main|audio|video] [--headless FOLDER]

#include <tamberly/EditorInterfaces.h>
#include <tamberly/Tamberly.h>

#include <com/combase.h>
#include <com/connection_point.h>
#include <com/object.h>
#include <com/variant.h>
#include <mfc/wnd.h>
#include <powerpoint/standin.h>
#include <screen/presenter.h>

#include <win32/error.h>
#include <win32/message.h>
#include <win32/path.h>
#include <win32/registry.h>
#include <win32/resource.h>
#include <win32/static_control.h>
#include <win32/surface.h>
#include <win32/text.h>
#include <win32/timer.h>
#include <win32/win_main.h>
#include <win32/window.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

libtamberly::CTamberly theTamberly;

namespace {

struct SOptions {
    std::string presentation;
    ULONG slide = 0;
    Window window = MAIN;
    std::string headlessFolder; // empty: on the desktop
};

// Timer callbacks get no user pointer, so what LaunchEditor and Screenshot need is kept at file
// scope. The COM pointers among these outlive main's inner block, which is why main clears them by
// hand before it shuts COM down.
SOptions options;
HWND hostWindow = nullptr;
CComPtr<PowerPoint::_Presentation> presentation;
CComPtr<IEditor> editor;
CComPtr<IConnectionPoint> point;
// Stays 0 until Advise succeeds; main checks it before calling Unadvise.
DWORD cookie = 0;

// Hears the editor's events. Invoke alone does any work; the other methods report that there is no
// type information and no lookup of names.
class CCloseSink : public com::Object<_IEditorDialogEvents> {
public:
    HRESULT GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        // PostQuitMessage ends the loop of the thread it is called on, so the event has to arrive
        // on the thread that runs wWinMain. The single-threaded apartment that main enters
        // provides for that.
        if (member == DISPID_OnCloseDialog)
            ::PostQuitMessage(0);
        return S_OK;
    }
};

void SaveWindow(HWND window, const char* name)
{
    // Covers an editor without a main window as well as a window destroyed since its handle was
    // taken.
    if (!window || !::IsWindow(window))
        return;
    const std::string path = (std::filesystem::path(options.headlessFolder) / name).string();
    if (win32::SaveWindowSurfacePng(window, path.c_str()))
        std::printf("%s\n", path.c_str());
    else
        std::fprintf(stderr, "tamberly-host: could not write %s\n", path.c_str());
}

// Runs once, because a timer repeats until it is killed. It saves every picture before it asks any
// window to close.
void Screenshot(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    std::filesystem::create_directories(options.headlessFolder);
    CWnd* main = AfxGetMainWnd();
    const HWND mainWindow = main ? main->GetSafeHwnd() : nullptr;
    SaveWindow(mainWindow, "editor.png");
    SaveWindow(hostWindow, "host.png");
    // The editor's other windows (the record-narration dialog) as they stand.
    std::vector<HWND> others;
    // Starts at the first sibling of the host window and so walks the top-level windows. The
    // handles are collected first, so the order of the walk cannot shift while files are being
    // written.
    for (HWND window = ::GetWindow(hostWindow, GW_HWNDFIRST); window; window = ::GetWindow(window, GW_HWNDNEXT))
        if (window != hostWindow && window != mainWindow && ::IsWindowVisible(window))
            others.push_back(window);
    for (std::size_t i = 0; i < others.size(); ++i)
        SaveWindow(others[i], ("window-" + std::to_string(i + 1) + ".png").c_str());
    // Output to a pipe is buffered in full, so without the flush a reader would not see the paths
    // until the program ends.
    std::fflush(stdout);
    // Closing the editor's windows ends the launch, which reports the close.
    for (HWND window : others)
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    // The messages are posted, not sent, so closing begins only after this callback has returned.
    // With neither a main window nor another one there is no close event to wait for, and the loop
    // is ended here.
    if (main)
        main->PostMessage(WM_CLOSE);
    else if (others.empty())
        ::PostQuitMessage(0);
}

// Called from the timer that main sets before wWinMain, hence not before a message loop is
// dispatching. Killing the timer first keeps a second editor from being created if Launch runs a
// loop of its own.
void LaunchEditor(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    CLSID clsid{};
    // Writing through &editor.p does not release an earlier pointer, so editor must still be null
    // here. It is, since this function runs once.
    if (FAILED(CLSIDFromProgID(kEditorVersionIndependentProgId, &clsid)) ||
        FAILED(
            CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IEditor, reinterpret_cast<void**>(&editor.p)))) {
        std::fprintf(stderr, "tamberly-host: the editor's class is not there\n");
        ::PostQuitMessage(1);
        return;
    }
    CComPtr<IConnectionPointContainer> container;
    if (SUCCEEDED(editor->QueryInterface(&container.p)) &&
        SUCCEEDED(container->FindConnectionPoint(DIID__IEditorDialogEvents, &point.p))) {
        // Advising comes before Launch, so even an early close is heard. The connection point
        // holds its own reference to the sink, which therefore outlives this block.
        CComPtr<CCloseSink> sink(new CCloseSink);
        point->Advise(sink.p, &cookie);
    }
    CComPtr<IDispatch> dispatch;
    if (presentation)
        presentation->QueryInterface(&dispatch.p);
    // Without a presentation the dispatch pointer is simply null; the slide is 0 unless one was
    // given.
    editor->Launch(reinterpret_cast<OLE_HANDLE>(hostWindow), options.slide, dispatch.p, options.window);
    // With no window the id passed in is ignored and the system picks one, which the callback
    // receives and kills. The 1.5 seconds leave the editor time to appear and paint.
    if (!options.headlessFolder.empty())
        ::SetTimer(nullptr, 0, 1500, Screenshot);
}

// Fills options and returns false when the usage text should be shown. An option that comes last
// without its value falls through to the final branch and fails, as do an unknown option and a
// second presentation. "deck.pptx --slide 3" gives slide 3, while a slide that is not a number
// gives 0.
bool ParseOptions(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--slide" && hasValue) {
            options.slide = static_cast<ULONG>(std::strtoul(argv[++i], nullptr, 10));
        } else if (argument == "--window" && hasValue) {
            const std::string which = argv[++i];
            if (which == "main")
                options.window = MAIN;
            else if (which == "audio")
                options.window = RECORD_AUDIO;
            else if (which == "video")
                options.window = RECORD_VIDEO;
            else
                return false;
        } else if (argument == "--headless" && hasValue) {
            options.headlessFolder = argv[++i];
        } else if (!argument.empty() && argument[0] != '-' && options.presentation.empty()) {
            options.presentation = argument;
        } else {
            return false;
        }
    }
    return !options.presentation.empty();
}

/// The suite's folder is where this program lies (the language file is in lng/ beside it),
/// unless an installation already names one.
void EnsureInstallationFolder()
{
    if (!libtamberly::ReadInstallationFolder().empty())
        return;
    char self[PATH_MAX] = {};
    // readlink adds no terminating null, so the string below is built from the returned length.
    // For /opt/suite/tamberly-host the folder becomes /opt/suite.
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (length <= 0)
        return;
    const std::string folder = std::filesystem::path(std::string(self, static_cast<size_t>(length))).parent_path();
    HKEY opened = nullptr;
    // Opens the key if it exists and creates it otherwise, in the 32-bit view of the registry.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Corvale Solutions\\Vendral 6", 0, nullptr, 0,
                        KEY_WRITE | KEY_WOW64_32KEY, nullptr, &opened, nullptr) != ERROR_SUCCESS)
        return;
    const std::wstring value = win32::FromLinuxPath(folder);
    // The extra character is the terminating null, which belongs to the data of a REG_SZ value.
    RegSetValueExW(opened, L"Installation Folder", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(opened);
}

} // namespace

int main(int argc, char** argv)
{
    if (!ParseOptions(argc, argv)) {
        std::fprintf(stderr, "usage: tamberly-host PRESENTATION.pptx [--slide N] [--window main|audio|video] "
                             "[--headless FOLDER]\n");
        return 2;
    }
    // Set ahead of all the COM and window calls below, so it is in place whenever they read it.
    if (!options.headlessFolder.empty())
        setenv("WIN32_HEADLESS", "1", 1);
    EnsureInstallationFolder();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int result = 1;
    {
        // The inner block exists for its end: the application object has to be released while COM
        // is still initialised.
        CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
        BSTR name = SysAllocString(win32::FromLinuxPath(options.presentation).c_str());
        // The three flags ask for a presentation that is writable, keeps its title and has a
        // window.
        const HRESULT opened = application->Presentations().Open(name, PowerPoint::msoFalse, PowerPoint::msoFalse,
                                                                 PowerPoint::msoTrue, &presentation.p);
        SysFreeString(name);
        if (FAILED(opened)) {
            std::fprintf(stderr, "tamberly-host: %s could not be opened\n", options.presentation.c_str());
        } else {
            // Must exist before the timer fires, because LaunchEditor hands this window to the
            // editor as its owner.
            hostWindow = CreateWindowExW(0, WC_STATICW, L"PowerPoint", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 800,
                                         600, nullptr, nullptr, nullptr, nullptr);
            screen::StartPresenter();
            ::SetTimer(nullptr, 0, 50, LaunchEditor);
            // A writable array, because wWinMain takes a non-const string. COM passes this switch
            // to a local server it starts, so the editor starts up as a server and not as if a
            // user had opened it.
            wchar_t commandLine[] = L"-Embedding";
            result = wWinMain(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
            // The sink is disconnected while the connection point is still held; after that the
            // point and then the editor are let go.
            if (point && cookie)
                point->Unadvise(cookie);
            point = nullptr;
            editor = nullptr;
            if (screen::IsPresenterRunning())
                screen::StopPresenter();
            DestroyWindow(hostWindow);
        }
        // Also needed when opening failed or the editor never launched, as this global would
        // otherwise keep any reference it has past CoUninitialize.
        presentation = nullptr;
    }
    CoUninitialize();
    return result;
}
