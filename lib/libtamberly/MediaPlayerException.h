#pragma once

#include <dvkutils/error.h>

#include <string>

namespace libtamberly::player {

/// A failure of a media player; the message names the failed step.
class CMediaPlayerException : public dvkutils::error {
public:
    explicit CMediaPlayerException(const std::wstring& message);
};

} // namespace libtamberly::player
