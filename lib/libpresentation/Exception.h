#pragma once

#include <dvkutils/error.h>

#include <string>

namespace libpresentation {

/// The exception of the presentation library. It adds nothing to its base:
/// every raise goes through ThrowException, so all of them record the same
/// file and line and only the message tells the failures apart.
class CException : public dvkutils::error {
public:
    CException(const std::wstring& message, const std::string& file, int line);
    CException(const CException& other);
    ~CException() override;
};

/// The one raising routine of the library.
[[noreturn]] inline void ThrowException(const std::wstring& message)
{
    throw CException(message, __FILE_NAME__, __LINE__);
}

} // namespace libpresentation
