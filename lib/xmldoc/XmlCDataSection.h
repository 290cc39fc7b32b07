#pragma once

#include <string>

namespace xmldoc {

/// The one CDATA section an element may hold.
class CXmlCDataSection {
public:
    explicit CXmlCDataSection(const std::wstring& text);
    virtual ~CXmlCDataSection();
    CXmlCDataSection(const CXmlCDataSection&) = delete;
    CXmlCDataSection& operator=(const CXmlCDataSection&) = delete;

    const std::wstring& GetText() const { return text_; }

private:
    std::wstring text_;
};

} // namespace xmldoc
