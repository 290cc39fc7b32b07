#pragma once

#include <dvkutils/error.h>

#include <string>

namespace libtamberly::slideshow {

/// A failure to build the slide show; the message names the failed step.
class CSlideShowException : public dvkutils::error {
public:
    explicit CSlideShowException(const std::wstring& message);
};

} // namespace libtamberly::slideshow
