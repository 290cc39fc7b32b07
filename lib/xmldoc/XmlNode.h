#pragma once

#include <xmldoc/Forward.h>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

namespace xmldoc {

/// One element: its name, attributes, child elements, text, at most one CDATA
/// section and its namespace URI.
class CXmlNode {
public:
    explicit CXmlNode(const std::wstring& name);
    virtual ~CXmlNode();
    CXmlNode(const CXmlNode&) = delete;
    CXmlNode& operator=(const CXmlNode&) = delete;

    /// The qualified name, prefix included.
    const std::wstring& GetName() const;

    unsigned GetChildCount() const;
    /// std::out_of_range for an index not below the count.
    boost::shared_ptr<CXmlNode> GetChild(unsigned index) const;
    /// Appends `child` and returns it.
    boost::shared_ptr<CXmlNode> AddChild(const boost::shared_ptr<CXmlNode>& child);
    /// Removes that very object, when it is a child; the later ones move up.
    void RemoveChild(const boost::shared_ptr<CXmlNode>& child);

    /// The node's own map, shared.
    boost::shared_ptr<CXmlAttributeMap> GetAttributes() const;

    /// Throws CXmlException "Only one CDATA node is supported" when the node has
    /// one already.
    boost::shared_ptr<CXmlCDataSection> AddCDataSection(const std::wstring& text);
    /// Empty when the node has no CDATA section.
    boost::shared_ptr<CXmlCDataSection> GetCDataSection() const;

    const std::wstring& GetText() const;
    void SetText(const std::wstring& text);
    const std::wstring& GetNamespaceUri() const;
    void SetNamespaceUri(const std::wstring& namespaceUri);

private:
    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace xmldoc
