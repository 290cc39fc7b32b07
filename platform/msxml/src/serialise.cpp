/*
 * Writes a DOM tree as XML text and reads the encoding a document declares. The writer walks the
 * tree by mutual recursion between Write and WriteElement, appending to one output string and
 * sharing one stack of prefix bindings. Each element pushes the bindings it carries or needs,
 * writes its children under them, then cuts the stack back. Attributes come out in the order the
 * caller's AttributeOrder gives, followed by any namespace declarations the tree implies but does
 * not hold as attributes.
 */
#include <msxml/serialise.h>

#include <msxml/xmlch.h>

#include <xercesc/dom/DOM.hpp>

#include <utility>
#include <vector>

namespace msxml {

namespace {

const std::wstring kXmlnsUri = L"http://www.w3.org/2000/xmlns/";
const std::wstring kXmlUri = L"http://www.w3.org/XML/1998/namespace";

// In-scope prefix bindings, innermost last; the empty prefix is the default namespace.
using Bindings = std::vector<std::pair<std::wstring, std::wstring>>;

// One context serves the whole recursion. The order is held by reference, so it must outlive the
// walk.
struct Context {
    Bindings bindings;
    const AttributeOrder& order;
};

// Searches from the innermost binding outwards, so a redeclared prefix hides the outer one. An
// unbound prefix gives an empty string, which equals the URI of a node without a namespace; such a
// node therefore needs no declaration unless an outer default namespace is in force.
std::wstring Lookup(const Bindings& bindings, const std::wstring& prefix)
{
    if (prefix == L"xml")
        return kXmlUri;
    for (auto it = bindings.rbegin(); it != bindings.rend(); ++it)
        if (it->first == prefix)
            return it->second;
    return std::wstring();
}

std::wstring PrefixOf(const std::wstring& qualifiedName)
{
    const auto colon = qualifiedName.find(L':');
    return colon == std::wstring::npos ? std::wstring() : qualifiedName.substr(0, colon);
}

// A parser turns a raw carriage return into a line feed, and raw tabs and line feeds in attributes
// into spaces, so these are written as character references to survive a reload. Escaping the
// greater-than sign also keeps the CDATA end mark out of plain text.
void Escape(const std::wstring& text, bool attribute, std::wstring& out)
{
    for (wchar_t c : text) {
        switch (c) {
        case L'&':
            out += L"&amp;";
            break;
        case L'<':
            out += L"&lt;";
            break;
        case L'>':
            out += L"&gt;";
            break;
        case L'\r':
            out += L"&#13;";
            break;
        case L'"':
            out += attribute ? L"&quot;" : L"\"";
            break;
        case L'\t':
            out += attribute ? L"&#9;" : L"\t";
            break;
        case L'\n':
            out += attribute ? L"&#10;" : L"\n";
            break;
        default:
            out += c;
            break;
        }
    }
}

void WriteAttribute(const std::wstring& name, const std::wstring& value, std::wstring& out)
{
    out += L' ';
    out += name;
    out += L"=\"";
    Escape(value, true, out);
    out += L'"';
}

void Write(const xercesc::DOMNode* node, Context& context, std::wstring& out);

void WriteChildren(const xercesc::DOMNode* node, Context& context, std::wstring& out)
{
    for (const xercesc::DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        Write(child, context, out);
}

// Works in a fixed order: bind the element's own declarations, find which ones are still needed,
// write the start tag, then the children, and last restore the bindings.
void WriteElement(const xercesc::DOMElement* element, Context& context, std::wstring& out)
{
    Bindings& bindings = context.bindings;
    // Remembers the stack height so that everything pushed for this element can be dropped at its
    // end.
    const std::size_t outerBindings = bindings.size();
    const std::wstring name = FromXml(element->getNodeName());
    const std::vector<xercesc::DOMNode*> attributes = context.order.Ordered(element);

    // Declarations the element carries itself bind first.
    for (const xercesc::DOMNode* attribute : attributes) {
        const std::wstring attributeName = FromXml(attribute->getNodeName());
        if (attributeName == L"xmlns")
            bindings.emplace_back(std::wstring(), FromXml(attribute->getNodeValue()));
        else if (attributeName.compare(0, 6, L"xmlns:") == 0)
            bindings.emplace_back(attributeName.substr(6), FromXml(attribute->getNodeValue()));
    }

    // Collected apart from the output because the element name and its attributes are written
    // first.
    std::wstring declarations;
    // Declares a prefix only if it does not already mean this URI. For p:item in urn:p with no
    // binding for p, it adds xmlns:p="urn:p" and pushes the binding, so children and later
    // attributes using p add nothing. An element without a namespace under a default one gets
    // xmlns="".
    auto require = [&](const std::wstring& prefix, const std::wstring& uri) {
        if (Lookup(bindings, prefix) == uri)
            return;
        bindings.emplace_back(prefix, uri);
        WriteAttribute(prefix.empty() ? L"xmlns" : L"xmlns:" + prefix, uri, declarations);
    };
    require(PrefixOf(name), FromXml(element->getNamespaceURI()));
    for (const xercesc::DOMNode* attribute : attributes) {
        const std::wstring uri = FromXml(attribute->getNamespaceURI());
        const std::wstring prefix = PrefixOf(FromXml(attribute->getNodeName()));
        // The xmlns attributes were bound above, and an attribute without a prefix never takes the
        // default namespace, so neither needs a declaration. The xml prefix passes through, but
        // Lookup already knows its URI.
        if (!uri.empty() && uri != kXmlnsUri && !prefix.empty())
            require(prefix, uri);
    }

    out += L'<';
    out += name;
    for (const xercesc::DOMNode* attribute : attributes)
        WriteAttribute(FromXml(attribute->getNodeName()), FromXml(attribute->getNodeValue()), out);
    out += declarations;
    if (!element->hasChildNodes()) {
        out += L"/>";
    } else {
        out += L'>';
        WriteChildren(element, context, out);
        out += L"</";
        out += name;
        out += L'>';
    }
    // Siblings must not see this element's prefixes, or they would leave out declarations they
    // need.
    bindings.resize(outerBindings);
}

void Write(const xercesc::DOMNode* node, Context& context, std::wstring& out)
{
    switch (node->getNodeType()) {
    case xercesc::DOMNode::ELEMENT_NODE:
        WriteElement(static_cast<const xercesc::DOMElement*>(node), context, out);
        break;
    // An attribute written on its own has no leading space and no namespace declaration.
    case xercesc::DOMNode::ATTRIBUTE_NODE:
        out += FromXml(node->getNodeName());
        out += L"=\"";
        Escape(FromXml(node->getNodeValue()), true, out);
        out += L'"';
        break;
    case xercesc::DOMNode::TEXT_NODE:
        Escape(FromXml(node->getNodeValue()), false, out);
        break;
    case xercesc::DOMNode::CDATA_SECTION_NODE: {
        // "]]>" cannot stand inside a section: it ends one and starts the next.
        std::wstring text = FromXml(node->getNodeValue());
        // The replacement is 15 characters long and itself contains the end mark. Stepping over it
        // whole keeps the search from finding that mark again and looping forever.
        for (std::size_t at = 0; (at = text.find(L"]]>", at)) != std::wstring::npos; at += 15)
            text.replace(at, 3, L"]]]]><![CDATA[>");
        out += L"<![CDATA[" + text + L"]]>";
        break;
    }
    case xercesc::DOMNode::COMMENT_NODE:
        out += L"<!--" + FromXml(node->getNodeValue()) + L"-->";
        break;
    case xercesc::DOMNode::PROCESSING_INSTRUCTION_NODE: {
        const std::wstring data = FromXml(node->getNodeValue());
        out += L"<?" + FromXml(node->getNodeName());
        if (!data.empty())
            out += L" " + data;
        out += L"?>";
        break;
    }
    case xercesc::DOMNode::DOCUMENT_NODE:
        // The parser keeps no white space outside the root element; each of
        // the document's own nodes goes on a line of its own.
        for (const xercesc::DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
            // The break goes between nodes, so there is none before the first or after the last.
            if (child != node->getFirstChild())
                out += L'\n';
            Write(child, context, out);
        }
        break;
    case xercesc::DOMNode::DOCUMENT_FRAGMENT_NODE:
        WriteChildren(node, context, out);
        break;
    default:
        break;
    }
}

} // namespace

// Starts with no bindings, so a subtree written alone declares the prefixes its ancestors would
// have supplied.
std::wstring Serialise(const xercesc::DOMNode* node, const AttributeOrder& order)
{
    Context context{Bindings(), order};
    std::wstring out;
    Write(node, context, out);
    return out;
}

// Expects the XML declaration as a processing instruction in first place. With version="1.0"
// encoding="ISO-8859-1" it returns ISO-8859-1; a missing declaration, encoding or closing quote
// gives UTF-8.
std::wstring DeclaredEncoding(const xercesc::DOMDocument* document)
{
    const xercesc::DOMNode* first = document->getFirstChild();
    if (first && first->getNodeType() == xercesc::DOMNode::PROCESSING_INSTRUCTION_NODE &&
        FromXml(first->getNodeName()) == L"xml") {
        const std::wstring data = FromXml(first->getNodeValue());
        const auto at = data.find(L"encoding");
        if (at != std::wstring::npos) {
            const auto open = data.find_first_of(L"\"'", at);
            if (open != std::wstring::npos) {
                // The value ends at the same kind of quote that opened it.
                const auto close = data.find(data[open], open + 1);
                if (close != std::wstring::npos)
                    return data.substr(open + 1, close - open - 1);
            }
        }
    }
    return L"UTF-8";
}

} // namespace msxml
