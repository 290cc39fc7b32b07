#include <msxml/attribute_order.h>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>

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

} // namespace msxml
