/*
 * Converts the step's text to UTF-8 once, at construction, into message_.
 */
#include <libmedia/Exception.h>

#include <dvkutils/string_utils.h>

namespace libmedia {

CException::CException(const std::wstring& step) : message_(dvkutils::wide_to_utf8(step)) {}

CException::~CException() = default;

} // namespace libmedia
