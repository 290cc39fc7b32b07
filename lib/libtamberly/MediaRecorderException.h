#pragma once

#include <dvkutils/error.h>

#include <exception>
#include <string>

namespace libtamberly::recorder {

/// A failure of the capture devices, the capture engine or a recorder; the
/// message is a short lower-case phrase naming the failed step.
class CMediaRecorderException : public dvkutils::error {
public:
    explicit CMediaRecorderException(const std::wstring& message);
};

/// The message of any failure: the wide message of the program's own
/// errors, the UTF-8 text of others (the media engine's).
std::wstring FailureMessage(const std::exception& failure);

} // namespace libtamberly::recorder
