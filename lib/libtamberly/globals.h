#pragma once

// What every part of the editor core shares: the exception of failed
// automation calls and its one raising routine.

#include <dvkutils/error.h>

#include <string>

namespace libtamberly {

/// The exception of a failed automation call that the editor makes itself.
/// Every instance records this header's file and line; the message names the
/// failing call's file and line.
class CTQComException : public dvkutils::error {
public:
    explicit CTQComException(const std::wstring& message) : dvkutils::error(message, __FILE_NAME__, __LINE__) {}
};

/// Throws CTQComException "COM exception in file <file> at line <line>".
[[noreturn]] void ReportComError(const char* file, int line);

} // namespace libtamberly
