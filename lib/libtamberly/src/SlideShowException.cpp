#include <libtamberly/SlideShowException.h>

namespace libtamberly::slideshow {

// Every instance names this one place, whatever threw it.
CSlideShowException::CSlideShowException(const std::wstring& message)
    : dvkutils::error(message, __FILE_NAME__, __LINE__)
{
}

} // namespace libtamberly::slideshow
