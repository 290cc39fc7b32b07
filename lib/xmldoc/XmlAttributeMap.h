#pragma once

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <string>

namespace xmldoc {

/// An element's attributes in the order they were added. Names and namespace
/// URIs are compared exactly.
class CXmlAttributeMap {
public:
    struct SAttribute {
        std::wstring name;
        std::wstring value;
        std::wstring namespaceUri;
    };

    CXmlAttributeMap();
    virtual ~CXmlAttributeMap();
    CXmlAttributeMap(const CXmlAttributeMap&) = delete;
    CXmlAttributeMap& operator=(const CXmlAttributeMap&) = delete;

    /// The value of the first attribute of that name, whatever its namespace;
    /// false, and `value` untouched, when there is none.
    bool GetValue(const std::wstring& name, std::wstring& value) const;
    /// Replaces the value of the attribute with this name and namespace URI in
    /// place, or appends a new one.
    void SetAttribute(const std::wstring& name, const std::wstring& value, const std::wstring& namespaceUri);

    std::size_t GetCount() const;
    /// The attribute at `index`; std::out_of_range beyond the count.
    const SAttribute& GetAttribute(std::size_t index) const;

private:
    class CImpl;
    boost::shared_ptr<CImpl> impl_;
};

} // namespace xmldoc
