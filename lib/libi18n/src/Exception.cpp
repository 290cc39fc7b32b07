#include <libi18n/Exception.h>

#include <dvkutils/string_utils.h>

namespace libi18n {

CException::CException(const std::wstring& message) : m_message(message), m_utf8(dvkutils::wide_to_utf8(message)) {}

CException::~CException() = default;

} // namespace libi18n
