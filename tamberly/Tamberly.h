#pragma once

// The application object: one per process. It finds the installation folder,
// installs the translator over the suite's language file and sets up the
// profile and the tooltips; it creates no window while it starts. Launch
// carries out what the COM object was asked: it hides the host's window while
// the editor runs and gives it back, and tells the listener when the editor closed.

#include <tamberly/MainAppListener.h>

#include <dvkutils/gdiplus.h>

#include <mfc/win_app.h>

#include <win32/window_placement.h>

#include <string>

namespace PowerPoint {
struct _Presentation;
}

namespace libtamberly {

class CMainFrame;

/// The suite's folder from HKLM "Software\Corvale Solutions\Vendral 6", value
/// "Installation Folder": the 32-bit view first, then the 64-bit one; empty when neither has it.
std::wstring ReadInstallationFolder();

class CTamberly : public CWinAppEx {
public:
    CTamberly();

    BOOL InitInstance() override;
    int ExitInstance() override;

    /// Keeps `window` only when it is a top-level window of this process; else forgets the host.
    void SetParentWindow(HWND window);
    HWND GetParentWindow() const { return parentWindow_; }
    /// A listener that replaces another whose close was not reported yet first
    /// tells that one, so that its host is not left waiting.
    void SetListener(IMainAppListener* listener);
    IMainAppListener* GetListener() const { return listener_; }

    /// StartMode, the start slide and the presentation. Whatever fails once the
    /// host was hidden gives the host back and reports the close.
    void Launch(int mode, int slideIndex, PowerPoint::_Presentation* presentation);
    /// Whether a new launch may take over the editor: with unsaved edits open
    /// the user is asked to save them (a failed save keeps them), drop them,
    /// or keep editing (false).
    bool MayReplaceLaunch();
    /// 0 record video, 1 record audio, 2 the main editor. True when the window was started.
    bool StartMode(int mode);
    int GetStartMode() const { return startMode_; }
    /// False when the presentation could not be loaded.
    bool SetPresentation(PowerPoint::_Presentation* presentation);
    /// The main window when it is the editor's, else null.
    CMainFrame* GetMainFrame() const;

    void OnClosingMainFrame(CFrameImpl* frame) override;

    /// The resource id of the main window: its keys (accelerator table 128).
    static constexpr UINT kMainFrameResource = 128;

protected:
    /// The thread message that StartMode posts for the record paths.
    void OnRunRecordDialog(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    /// The single-document template of the main window, added once.
    void EnsureDocTemplate();
    void HideParent();
    void RestoreParent();
    /// Gives the host back and tells the listener, once per launch.
    void ReportClose();

    HWND parentWindow_ = nullptr;
    WINDOWPLACEMENT parentPlacement_{};
    bool placementSaved_ = false;
    IMainAppListener* listener_ = nullptr;
    int startMode_ = 2;
    bool closeReported_ = false;
    bool oleInitialized_ = false;
    dvkutils::gdiplus_holder gdiplus_;
};

} // namespace libtamberly
