#pragma once

#include <exception>
#include <string>

namespace dvkutils {

/// The base of the program's own exceptions: a wide message with the source
/// file and line of the throw. `what` gives the message in the ANSI code page.
class error : public std::exception {
public:
    error(const std::wstring& message, const std::string& file, int line);
    error(const error& other) = default;
    ~error() override;

    const char* what() const noexcept override { return narrow_message_.c_str(); }

    const std::wstring& message() const { return message_; }
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::wstring message_;
    std::string file_;
    int line_;
    std::string narrow_message_;
};

/// Every throw of the utility library goes through here, so its errors all
/// record this file and line.
[[noreturn]] inline void throw_error(const std::wstring& message)
{
    throw error(message, __FILE_NAME__, __LINE__);
}

} // namespace dvkutils
