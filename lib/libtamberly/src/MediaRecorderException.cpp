#include <libtamberly/MediaRecorderException.h>

#include <win32/text.h>

namespace libtamberly::recorder {

// Every instance names this one place, whatever threw it.
CMediaRecorderException::CMediaRecorderException(const std::wstring& message)
    : dvkutils::error(message, __FILE_NAME__, __LINE__)
{
}

std::wstring FailureMessage(const std::exception& failure)
{
    if (const auto* own = dynamic_cast<const dvkutils::error*>(&failure))
        return own->message();
    return win32::Utf8ToWide(failure.what());
}

} // namespace libtamberly::recorder
