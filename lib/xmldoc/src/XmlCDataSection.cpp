#include <xmldoc/XmlCDataSection.h>

namespace xmldoc {

CXmlCDataSection::CXmlCDataSection(const std::wstring& text) : m_text(text) {}

CXmlCDataSection::~CXmlCDataSection() = default;

} // namespace xmldoc
