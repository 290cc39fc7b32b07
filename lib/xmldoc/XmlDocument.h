#pragma once

#include <xmldoc/Forward.h>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

namespace xmldoc {

/// A small XML tree, read from and written to files through the system's XML
/// DOM. Elements, attributes, text, CDATA sections and namespace URIs are kept;
/// comments and processing instructions are not. The calling thread must have
/// started COM. A document is used by one thread at a time.
class CXmlDocument {
public:
    /// A new empty document; `preserveWhiteSpace` is handed to the DOM on every
    /// load and save.
    static boost::shared_ptr<CXmlDocument> Create(bool preserveWhiteSpace);
    virtual ~CXmlDocument();
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    /// Builds the tree from the file. False, with the document unchanged, when
    /// the DOM cannot load the file (missing, unreadable, not well-formed, or
    /// declaring a DTD). Throws CXmlException when the document already has a
    /// root, and on the DOM's failures; after a throw the document has no new root.
    bool Load(const std::wstring& path);
    /// Writes the tree: the declaration version 1.0, encoding utf-8, then one
    /// element per line (a line feed between adjacent tags). Control characters
    /// other than tab, line feed and carriage return are left out of texts and
    /// attribute values. Throws CXmlException on every failure; the file is
    /// untouched unless the DOM's own write fails.
    void Save(const std::wstring& path) const;

    bool HasRoot() const;
    /// Throws CXmlException "Root node doesn't exist" when there is none.
    boost::shared_ptr<CXmlNode> GetRoot() const;

private:
    explicit CXmlDocument(bool preserveWhiteSpace);

    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace xmldoc
