#pragma once

// The order of each element's attributes as the document gave them or as they
// were added. Xerces keeps attributes sorted by name; callers of the DOM see
// them, and the DOM writes them, in this order instead.

#include <msxml/xerces.h>
#include <msxml/xmlch.h>

#include <xercesc/dom/DOMElement.hpp>

#include <unordered_map>
#include <vector>

namespace msxml {

class AttributeOrder {
public:
    /// Appends `name` to the element's order unless it is there already.
    void Record(const xercesc::DOMElement* element, const XMLCh* name);
    /// Record for each of the first `count` of `attributes`, finding the element once.
    void Record(const xercesc::DOMElement* element, const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                XMLSize_t count);
    /// The element's attributes: those recorded, in their order, then any
    /// others in Xerces' order.
    std::vector<xercesc::DOMNode*> Ordered(const xercesc::DOMElement* element) const;

private:
    using Names = std::vector<XmlString>;
    using Elements = std::unordered_map<const xercesc::DOMElement*, Names>;

    Names& NamesOf(const xercesc::DOMElement* element);

    // Keys stay valid: Xerces frees nodes only with their document, and the
    // documents live as long as this. A table for each document stays small
    // enough to be looked up quickly while a large package is read and written.
    std::unordered_map<const xercesc::DOMDocument*, Elements> documents_;
};

/// The hardened parser, noting the order in which each element gives its
/// attributes before Xerces sorts them.
class OrderedParser final : public HardenedParser {
public:
    explicit OrderedParser(AttributeOrder& order);

    void startElement(const xercesc::XMLElementDecl& declaration, const unsigned int uriId, const XMLCh* const prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, const XMLSize_t count,
                      const bool isEmpty, const bool isRoot) override;

private:
    AttributeOrder& order_;
};

} // namespace msxml
