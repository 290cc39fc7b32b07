#pragma once

#include <exception>
#include <string>

namespace libmedia {

/// The media engine's exception. Its message is the short name of the step that
/// failed ("open codec"); `what` gives it in UTF-8.
class CException : public std::exception {
public:
    explicit CException(const std::wstring& step);
    CException(const CException& other) = default;
    ~CException() override;

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace libmedia
