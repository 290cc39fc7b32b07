#pragma once

#include <dvkutils/error.h>

#include <string>

namespace libtamberly::recorder {

/// A failure of the capture devices, the capture engine or a recorder; the
/// message is a short lower-case phrase naming the failed step.
class CMediaRecorderException : public dvkutils::error {
public:
    explicit CMediaRecorderException(const std::wstring& message);
};

} // namespace libtamberly::recorder
