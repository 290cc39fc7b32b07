#pragma once

#include <exception>
#include <string>

namespace libi18n {

/// The translator's failure while loading the language file. Its messages
/// never reach the user.
class CException : public std::exception {
public:
    explicit CException(const std::wstring& message);
    CException(const CException& other) = default;
    ~CException() override;

    /// The message in UTF-8.
    const char* what() const noexcept override { return utf8_.c_str(); }
    const std::wstring& GetMessage() const { return message_; }

private:
    std::wstring message_;
    std::string utf8_;
};

} // namespace libi18n
