/*
 * Keeps an exception's message both as given and converted once to UTF-8.
 */
#include <libi18n/Exception.h>

#include <dvkutils/string_utils.h>

namespace libi18n {

CException::CException(const std::wstring& message) : message_(message), utf8_(dvkutils::wide_to_utf8(message)) {}

CException::~CException() = default;

} // namespace libi18n
