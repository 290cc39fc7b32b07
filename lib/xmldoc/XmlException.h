#pragma once

#include <string>

namespace xmldoc {

/// The XML document model's failure. It is no std::exception: callers catch it
/// by its own type.
class CXmlException {
public:
    explicit CXmlException(const std::wstring& message);
    CXmlException(const CXmlException& other) = default;
    CXmlException& operator=(const CXmlException& other) = default;
    virtual ~CXmlException();

    const std::wstring& GetMessage() const { return message_; }

private:
    std::wstring message_;
};

} // namespace xmldoc
