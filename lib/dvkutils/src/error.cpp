/*
 * Narrows the message once, at construction, so `what` can return text the object holds.
 */
#include <dvkutils/error.h>

#include <dvkutils/string_utils.h>

namespace dvkutils {

error::error(const std::wstring& message, const std::string& file, int line)
    : message_(message), file_(file), line_(line), narrow_message_(wide_to_ansi(message))
{
}

error::~error() = default;

} // namespace dvkutils
