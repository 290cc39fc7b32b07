#include <libtamberly/MediaRecorderException.h>

namespace libtamberly::recorder {

// Every instance names this one place, whatever threw it.
CMediaRecorderException::CMediaRecorderException(const std::wstring& message)
    : dvkutils::error(message, __FILE_NAME__, __LINE__)
{
}

} // namespace libtamberly::recorder
