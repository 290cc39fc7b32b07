/*
 * Remembers the names of each element's attributes in the order they were first seen, and turns
 * that list back into attribute nodes on request. OrderedParser feeds it during a parse, while the
 * source order is still known; later additions come through the one-name Record. Names are kept
 * rather than nodes, so an attribute replaced under the same name keeps its place.
 */
#include <msxml/attribute_order.h>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/framework/XMLAttr.hpp>

#include <algorithm>

namespace msxml {

// Makes an empty list for an element not met before; Ordered is const and uses find instead, so
// reading adds no entries.
AttributeOrder::Names& AttributeOrder::NamesOf(const xercesc::DOMElement* element)
{
    return documents_[element->getOwnerDocument()][element];
}

void AttributeOrder::Record(const xercesc::DOMElement* element, const XMLCh* name)
{
    Names& names = NamesOf(element);
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.emplace_back(name);
}

void AttributeOrder::Record(const xercesc::DOMElement* element,
                            const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t count)
{
    // Returning before NamesOf keeps elements without attributes out of the table.
    if (count == 0)
        return;
    Names& names = NamesOf(element);
    names.reserve(names.size() + count);
    for (XMLSize_t i = 0; i < count; ++i) {
        const XMLCh* name = attributes.elementAt(i)->getQName();
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
    }
}

// With b, a recorded and a, b, c in Xerces' map, the result is b, a, c. A recorded name whose
// attribute is gone is passed over.
std::vector<xercesc::DOMNode*> AttributeOrder::Ordered(const xercesc::DOMElement* element) const
{
    std::vector<xercesc::DOMNode*> ordered;
    const xercesc::DOMNamedNodeMap* attributes = element->getAttributes();
    ordered.reserve(attributes->getLength());
    const auto document = documents_.find(element->getOwnerDocument());
    const auto found = document == documents_.end() ? Elements::const_iterator() : document->second.find(element);
    if (document != documents_.end() && found != document->second.end()) {
        for (const XmlString& name : found->second)
            if (xercesc::DOMNode* attribute = attributes->getNamedItem(name.c_str()))
                ordered.push_back(attribute);
    }
    for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
        xercesc::DOMNode* attribute = attributes->item(i);
        if (std::find(ordered.begin(), ordered.end(), attribute) == ordered.end())
            ordered.push_back(attribute);
    }
    return ordered;
}

OrderedParser::OrderedParser(AttributeOrder& order) : order_(order) {}

void OrderedParser::startElement(const xercesc::XMLElementDecl& declaration, const unsigned int uriId,
                                 const XMLCh* const prefix, const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                                 const XMLSize_t count, const bool isEmpty, const bool isRoot)
{
    // The base class goes first because it builds the element node that the order is stored under.
    HardenedParser::startElement(declaration, uriId, prefix, attributes, count, isEmpty, isRoot);
    // An empty element has been ended already, and is its parent's last child.
    xercesc::DOMNode* element = isEmpty ? fCurrentParent->getLastChild() : fCurrentParent;
    if (!element || element->getNodeType() != xercesc::DOMNode::ELEMENT_NODE)
        return;
    order_.Record(static_cast<xercesc::DOMElement*>(element), attributes, count);
}

} // namespace msxml
