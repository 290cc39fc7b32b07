/*
 * Defines the library's exception, which hands message, file and line to the dvkutils error base.
 */
#include <libpresentation/Exception.h>

namespace libpresentation {

CException::CException(const std::wstring& message, const std::string& file, int line)
    : dvkutils::error(message, file, line)
{
}

CException::CException(const CException& other) = default;

CException::~CException() = default;

} // namespace libpresentation
