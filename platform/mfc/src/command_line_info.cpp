#include <mfc/command_line_info.h>

#include <mfc/win_app.h>

#include <cwctype>
#include <string>
#include <vector>

namespace {

bool SameText(const std::wstring& a, const wchar_t* b)
{
    const std::wstring other(b);
    if (a.size() != other.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(other[i]))
            return false;
    return true;
}

struct Argument {
    std::wstring text;
    bool quoted = false; // a quoted argument is never a switch, so that Linux paths stay file names
};

std::vector<Argument> SplitArguments(const wchar_t* commandLine)
{
    std::vector<Argument> arguments;
    if (!commandLine)
        return arguments;
    Argument current;
    bool inQuotes = false;
    bool inArgument = false;
    for (const wchar_t* p = commandLine; *p; ++p) {
        if (*p == L'"') {
            inQuotes = !inQuotes;
            inArgument = true;
            current.quoted = true;
        } else if (!inQuotes && (*p == L' ' || *p == L'\t')) {
            if (inArgument)
                arguments.push_back(current);
            current = Argument();
            inArgument = false;
        } else {
            current.text += *p;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.push_back(current);
    return arguments;
}

} // namespace

void CCommandLineInfo::ParseParam(LPCWSTR param, BOOL isFlag, BOOL isLast)
{
    (void)isLast;
    if (!isFlag) {
        if (m_strFileName.IsEmpty()) {
            m_strFileName = param;
            if (m_nShellCommand == FileNew)
                m_nShellCommand = FileOpen;
        }
        return;
    }
    const std::wstring name(param);
    if (SameText(name, L"Regserver") || SameText(name, L"Register")) {
        m_nShellCommand = AppRegister;
    } else if (SameText(name, L"RegserverPerUser") || SameText(name, L"RegisterPerUser")) {
        m_nShellCommand = AppRegister;
        m_bRegisterPerUser = TRUE;
    } else if (SameText(name, L"Unregserver") || SameText(name, L"Unregister")) {
        m_nShellCommand = AppUnregister;
    } else if (SameText(name, L"UnregserverPerUser") || SameText(name, L"UnregisterPerUser")) {
        m_nShellCommand = AppUnregister;
        m_bRegisterPerUser = TRUE;
    } else if (SameText(name, L"Embedding")) {
        m_bRunEmbedded = TRUE;
    } else if (SameText(name, L"Automation")) {
        m_bRunAutomated = TRUE;
    }
}

void AfxParseCommandLine(LPCWSTR commandLine, CCommandLineInfo& info)
{
    const std::vector<Argument> arguments = SplitArguments(commandLine);
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring& argument = arguments[i].text;
        const BOOL isLast = i + 1 == arguments.size();
        if (!arguments[i].quoted && argument.size() > 1 && (argument[0] == L'/' || argument[0] == L'-'))
            info.ParseParam(argument.c_str() + 1, TRUE, isLast);
        else
            info.ParseParam(argument.c_str(), FALSE, isLast);
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    AfxParseCommandLine(m_lpCmdLine, info);
}

BOOL AfxWinInit(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand)
{
    (void)previous;
    CWinApp* app = AfxGetApp();
    if (!app)
        return FALSE;
    if (instance)
        app->m_hInstance = instance;
    app->m_lpCmdLine = commandLine;
    app->m_nCmdShow = showCommand;
    return TRUE;
}
