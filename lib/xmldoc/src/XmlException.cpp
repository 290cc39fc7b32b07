#include <xmldoc/XmlException.h>

namespace xmldoc {

CXmlException::CXmlException(const std::wstring& message) : m_message(message) {}

CXmlException::~CXmlException() = default;

} // namespace xmldoc
