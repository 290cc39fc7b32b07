/*
 * Starts the process, then either writes or removes the COM registration, or runs the editor as a
 * local COM server, as the command line asks. The global application object already exists when
 * wWinMain looks it up. Framework, COM and command line are set up in that order before any mode
 * is chosen.
 */
#include <tamberly/EditorObject.h>
#include <tamberly/ServerRegistration.h>
#include <tamberly/Tamberly.h>

#include <com/combase.h>
#include <mfc/command_line_info.h>
#include <mfc/wnd.h>

#include <win32/win_main.h>

namespace {

int RunServer(libtamberly::CTamberly& app)
{
    // This local pointer is released when the function returns, which is before wWinMain calls
    // CoUninitialize.
    CComPtr<IClassFactory> factory = libtamberly::MakeEditorClassFactory(app);
    DWORD cookie = 0;
    // Multiple use lets one running process serve several clients. On failure nothing has been
    // registered yet, so there is nothing to undo.
    if (FAILED(CoRegisterClassObject(CLSID_Editor, factory.p, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie)))
        return -1;
    com::RegisterProgID(kEditorProgId, CLSID_Editor);
    com::RegisterProgID(kEditorVersionIndependentProgId, CLSID_Editor);

    int result = 0;
    if (app.InitInstance()) {
        result = app.Run();
    } else {
        // A failed start may leave a main window behind; it goes before ExitInstance supplies the
        // exit code.
        if (CWnd* main = app.m_pMainWnd)
            main->DestroyWindow();
        result = app.ExitInstance();
    }
    com::UnregisterProgID(kEditorVersionIndependentProgId);
    com::UnregisterProgID(kEditorProgId);
    CoRevokeClassObject(cookie);
    return result;
}

} // namespace

int wWinMain(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand)
{
    if (!AfxWinInit(instance, previousInstance, commandLine, showCommand))
        return -1;
    auto* app = dynamic_cast<libtamberly::CTamberly*>(AfxGetApp());
    if (!app)
        return -1;
    // COM serves the editor's class on this thread.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return -1;

    CCommandLineInfo info;
    app->ParseCommandLine(info);
    int result = -1;
    if (info.m_nShellCommand == CCommandLineInfo::AppRegister)
        libtamberly::RegisterServer(libtamberly::ModulePath(), info.m_bRegisterPerUser != FALSE);
    else if (info.m_nShellCommand == CCommandLineInfo::AppUnregister)
        libtamberly::UnregisterServer(info.m_bRegisterPerUser != FALSE);
    else
        result = RunServer(*app);
    CoUninitialize();
    return result;
}
