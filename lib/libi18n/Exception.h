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
    const char* what() const noexcept override { return m_utf8.c_str(); }
    const std::wstring& GetMessage() const { return m_message; }

private:
    std::wstring m_message;
    std::string m_utf8;
};

} // namespace libi18n
