/*
 * Copies the section's text at construction, without checking or escaping it.
 */
#include <xmldoc/XmlCDataSection.h>

namespace xmldoc {

CXmlCDataSection::CXmlCDataSection(const std::wstring& text) : text_(text) {}

CXmlCDataSection::~CXmlCDataSection() = default;

} // namespace xmldoc
