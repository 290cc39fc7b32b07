#include <msxml/attribute_order.h>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/framework/XMLAttr.hpp>

#include <algorithm>

namespace msxml {

void AttributeOrder::Record(const xercesc::DOMElement* element, const XMLCh* name)
{
    std::vector<XmlString>& names = names_[element];
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.emplace_back(name);
}

std::vector<xercesc::DOMNode*> AttributeOrder::Ordered(const xercesc::DOMElement* element) const
{
    std::vector<xercesc::DOMNode*> ordered;
    const xercesc::DOMNamedNodeMap* attributes = element->getAttributes();
    ordered.reserve(attributes->getLength());
    const auto found = names_.find(element);
    if (found != names_.end()) {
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
    HardenedParser::startElement(declaration, uriId, prefix, attributes, count, isEmpty, isRoot);
    // An empty element has been ended already, and is its parent's last child.
    xercesc::DOMNode* element = isEmpty ? fCurrentParent->getLastChild() : fCurrentParent;
    if (!element || element->getNodeType() != xercesc::DOMNode::ELEMENT_NODE)
        return;
    for (XMLSize_t i = 0; i < count; ++i)
        order_.Record(static_cast<xercesc::DOMElement*>(element), attributes.elementAt(i)->getQName());
}

} // namespace msxml
