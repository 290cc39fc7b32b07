/*
 * Stores a copy of the message, which GetMessage returns unchanged.
 */
#include <xmldoc/XmlException.h>

namespace xmldoc {

CXmlException::CXmlException(const std::wstring& message) : message_(message) {}

CXmlException::~CXmlException() = default;

} // namespace xmldoc
