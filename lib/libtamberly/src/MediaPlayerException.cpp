#include <libtamberly/MediaPlayerException.h>

namespace libtamberly::player {

// Every instance names this one place, whatever threw it.
CMediaPlayerException::CMediaPlayerException(const std::wstring& message)
    : dvkutils::error(message, __FILE_NAME__, __LINE__)
{
}

} // namespace libtamberly::player
