#pragma once

// The program's command line as the application object reads it: switches
// after "/" or "-", in any case, and at most one file name.

#include <mfc/string.h>

class CWinApp;

class CCommandLineInfo {
public:
    enum {
        FileNew,
        FileOpen,
        FileNothing = -1,
        AppRegister = 5,
        AppUnregister = 6,
    };

    virtual ~CCommandLineInfo() = default;

    /// One argument: `param` without its "/" or "-" when `isFlag`.
    virtual void ParseParam(LPCWSTR param, BOOL isFlag, BOOL isLast);

    int m_nShellCommand = FileNew;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    /// Registration or unregistration for the current user only.
    BOOL m_bRegisterPerUser = FALSE;
    CString m_strFileName;
};

/// Splits `commandLine` as the program's entry received it (blanks part the
/// arguments, double quotes keep blanks inside one and make it a file name, never a switch) and hands each to `info`.
void AfxParseCommandLine(LPCWSTR commandLine, CCommandLineInfo& info);
