#pragma once

// Opening documents with the desktop. The only thing this program opens is a
// web page (its help), so ShellExecuteW opens http and https URLs with the
// desktop's opener (xdg-open) and refuses anything else: a file, a program or
// another scheme named by text that came from outside must never run.

#include <win32/user_types.h>

#include <functional>
#include <string>

constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_NOASSOC = 31;

/// `operation` null or "open" and `file` an http or https URL: hands the URL to
/// the opener and returns a value above 32. Otherwise returns SE_ERR_NOASSOC
/// (another verb or scheme), SE_ERR_FNF (no text) or SE_ERR_ACCESSDENIED (the
/// opener could not be started), cast to HINSTANCE as Windows does.
HINSTANCE ShellExecuteW(HWND owner, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                        int showCommand);
inline HINSTANCE ShellExecute(HWND owner, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                              int showCommand)
{
    return ShellExecuteW(owner, operation, file, parameters, directory, showCommand);
}

namespace shell {

/// Opens a URL (UTF-8); true when it was handed over.
using UrlOpener = std::function<bool(const std::string& url)>;

/// Replaces the opener for the whole process (tests record the calls); an
/// empty one restores xdg-open. Returns the previous opener.
UrlOpener SetUrlOpener(UrlOpener opener);

/// Whether ShellExecuteW would open `url`: http:// or https:// (any case) with
/// a host, and no blank or control character anywhere.
bool IsWebUrl(const std::wstring& url);

} // namespace shell
