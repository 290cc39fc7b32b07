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
    /// The element's attributes: those recorded, in their order, then any
    /// others in Xerces' order.
    std::vector<xercesc::DOMNode*> Ordered(const xercesc::DOMElement* element) const;

private:
    // Keys stay valid: Xerces frees nodes only with their document, and the
    // documents live as long as this.
    std::unordered_map<const xercesc::DOMElement*, std::vector<XmlString>> names_;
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
