#pragma once

// The Windows entry point. A program links platform_win32_main, whose Linux
// main joins the arguments into one wide command line (arguments with blanks,
// quotes or a slash past their first character are quoted) and returns what wWinMain returns.

#include <win32/user_types.h>

#include <string>
#include <vector>

constexpr int SW_SHOWDEFAULT = 10;

int wWinMain(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand);

namespace win32 {

/// The command line that wWinMain receives for these arguments (the program's name left out).
std::wstring JoinCommandLine(const std::vector<std::string>& arguments);

} // namespace win32
