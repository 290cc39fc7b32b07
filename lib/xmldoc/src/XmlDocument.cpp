/*
 * Converts between files and the CXmlNode tree, with the system's XML DOM as the go-between. Load
 * lets a fresh DOM parse the file and copies its elements recursively through ReadElement. Save
 * builds a DOM with WriteElement, serialises it, adds line feeds, parses the result back into the
 * same DOM and only then writes the file. DOM objects live no longer than one call; the document
 * itself keeps just the root and the white space setting. Failing HRESULTs mostly become
 * CXmlException through Check.
 */
#include <xmldoc/XmlDocument.h>

#include <xmldoc/XmlAttributeMap.h>
#include <xmldoc/XmlCDataSection.h>
#include <xmldoc/XmlException.h>
#include <xmldoc/XmlNode.h>

#include "LineFeeds.h"

#include <dvkutils/string_utils.h>

#include <com/com_ptr.h>
#include <com/combase.h>
#include <msxml/msxml.h>

#include <boost/make_shared.hpp>

namespace xmldoc {

namespace {

[[noreturn]] void Throw(const std::wstring& message)
{
    throw CXmlException(message);
}

// Success codes other than S_OK pass, so callers that depend on a result must also look at the
// output value, as Save does with `loaded`.
void Check(HRESULT hr)
{
    if (FAILED(hr))
        Throw(L"Failed HRESULT: 0x" + dvkutils::uint_to_hex_string(static_cast<std::uint32_t>(hr)));
}

// A BSTR owned for the length of a call.
class CBstr {
public:
    // Allocates by length, so a null character inside the text does not cut it short.
    explicit CBstr(const std::wstring& text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
        if (!text_)
            throw std::bad_alloc();
    }
    ~CBstr() { SysFreeString(text_); }
    CBstr(const CBstr&) = delete;
    CBstr& operator=(const CBstr&) = delete;
    // Lends the string without giving it up. A temporary CBstr in an argument list lives until the
    // whole call expression ends, which is long enough for the DOM call.
    operator BSTR() const { return text_; }

private:
    BSTR text_;
};

// A VARIANT that frees what it holds.
class CVariant {
public:
    CVariant() { VariantInit(&value_); }
    // Delegating first makes the object count as constructed, so the destructor runs even when the
    // body throws.
    explicit CVariant(const std::wstring& text) : CVariant()
    {
        value_.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        if (!value_.bstrVal)
            throw std::bad_alloc();
        // The type is set only after the allocation succeeded; until then the variant is still
        // empty and VariantClear has nothing to free.
        value_.vt = VT_BSTR;
    }
    explicit CVariant(LONG number) : CVariant()
    {
        value_.vt = VT_I4;
        value_.lVal = number;
    }
    ~CVariant() { VariantClear(&value_); }
    CVariant(const CVariant&) = delete;
    CVariant& operator=(const CVariant&) = delete;

    // Hands out the inner VARIANT for calls that fill it in. It must still be empty then, since
    // the old content is not cleared first.
    VARIANT* operator&() { return &value_; }
    const VARIANT& Get() const { return value_; }

private:
    VARIANT value_;
};

/// The text of a BSTR received from the DOM, which is then freed.
std::wstring Take(BSTR text)
{
    std::wstring result = dvkutils::bstr_to_string(text);
    SysFreeString(text);
    return result;
}

std::wstring NameOf(IXMLDOMNode* node)
{
    BSTR name = nullptr;
    Check(node->get_nodeName(&name));
    return Take(name);
}

DOMNodeType TypeOf(IXMLDOMNode* node)
{
    DOMNodeType type = NODE_INVALID;
    Check(node->get_nodeType(&type));
    return type;
}

CComPtr<IXMLDOMDocument> CreateDom(bool preserveWhiteSpace)
{
    CComPtr<IXMLDOMDocument> dom;
    Check(
        CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument, reinterpret_cast<void**>(&dom)));
    // The setting has to be in place before the DOM parses anything, because it governs how white
    // space is read.
    if (preserveWhiteSpace)
        Check(dom->put_preserveWhiteSpace(VARIANT_TRUE));
    return dom;
}

// Copies the attributes into the map in the DOM's order. Namespace declarations such as xmlns:p
// arrive here too and are kept like other attributes.
void ReadAttributes(IXMLDOMNode* element, CXmlAttributeMap& attributes)
{
    CComPtr<IXMLDOMNamedNodeMap> map;
    Check(element->get_attributes(&map));
    // The DOM gives no map for node types that cannot have attributes.
    if (!map)
        return;
    LONG count = 0;
    Check(map->get_length(&count));
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IXMLDOMNode> item;
        Check(map->get_item(i, &item));
        if (!item || TypeOf(item) != NODE_ATTRIBUTE)
            continue;
        const std::wstring name = NameOf(item);
        if (name.empty())
            Throw(L"Empty attribute name");
        CVariant value;
        Check(item->get_nodeValue(&value));
        BSTR uri = nullptr;
        Check(item->get_namespaceURI(&uri));
        // Taken before the value's type is tested, so the BSTR is freed even when the attribute is
        // skipped.
        const std::wstring namespaceUri = Take(uri);
        if (value.Get().vt == VT_BSTR)
            attributes.SetAttribute(name, dvkutils::bstr_to_string(value.Get().bstrVal), namespaceUri);
    }
}

// Builds the node and, by recursion, everything below it. Nothing is attached to the document
// until the outermost call returns, so an exception discards the partial tree.
boost::shared_ptr<CXmlNode> ReadElement(IXMLDOMNode* element, bool preserveWhiteSpace)
{
    const std::wstring name = NameOf(element);
    if (name.empty())
        Throw(L"Empty node name");
    auto node = boost::make_shared<CXmlNode>(name);
    BSTR uri = nullptr;
    // A failure here is tolerated and leaves the namespace URI empty, unlike the other DOM calls.
    if (SUCCEEDED(element->get_namespaceURI(&uri)))
        node->SetNamespaceUri(Take(uri));

    ReadAttributes(element, *node->GetAttributes());

    CComPtr<IXMLDOMNodeList> children;
    Check(element->get_childNodes(&children));
    LONG count = 0;
    Check(children->get_length(&count));
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IXMLDOMNode> child;
        Check(children->get_item(i, &child));
        if (!child)
            continue;
        switch (TypeOf(child)) {
        case NODE_ELEMENT:
            node->AddChild(ReadElement(child, preserveWhiteSpace));
            break;
        // SetText replaces, so without preserved white space the last text node wins:
        // first<d/>last gives "last". With it, `count` covers every kind of child, so even a
        // comment beside the text makes the text be ignored.
        case NODE_TEXT: {
            CVariant value;
            Check(child->get_nodeValue(&value));
            // With white space preserved, the indentation between child
            // elements arrives as text nodes: only a lone text counts.
            if (value.Get().vt == VT_BSTR && (!preserveWhiteSpace || count == 1))
                node->SetText(dvkutils::bstr_to_string(value.Get().bstrVal));
            break;
        }
        case NODE_CDATA_SECTION: {
            CVariant value;
            Check(child->get_nodeValue(&value));
            // AddCDataSection throws on a second section, which ends the whole load.
            if (value.Get().vt == VT_BSTR)
                node->AddCDataSection(dvkutils::bstr_to_string(value.Get().bstrVal));
            break;
        }
        default:
            break;
        }
    }
    return node;
}

// Writes the node below `parent` and recurses for its children. The order is fixed: attributes,
// child elements, then the CDATA section or the text, so the original position of text among
// children is not kept.
void WriteElement(IXMLDOMDocument* dom, IXMLDOMNode* parent, const CXmlNode& node)
{
    CComPtr<IXMLDOMNode> element;
    // A name without a namespace goes through createElement; createNode is needed to bind a URI to
    // the new element, and takes the node type as a VARIANT.
    if (node.GetNamespaceUri().empty()) {
        CComPtr<IXMLDOMElement> plain;
        Check(dom->createElement(CBstr(node.GetName()), &plain));
        element = plain.p;
    } else {
        Check(dom->createNode(CVariant(LONG{NODE_ELEMENT}).Get(), CBstr(node.GetName()), CBstr(node.GetNamespaceUri()),
                              &element));
    }
    Check(parent->appendChild(element, nullptr));

    const boost::shared_ptr<CXmlAttributeMap> attributes = node.GetAttributes();
    if (attributes->GetCount() != 0) {
        CComPtr<IXMLDOMNamedNodeMap> map;
        Check(element->get_attributes(&map));
        for (std::size_t i = 0; i < attributes->GetCount(); ++i) {
            const CXmlAttributeMap::SAttribute& record = attributes->GetAttribute(i);
            CComPtr<IXMLDOMNode> attribute;
            if (record.namespaceUri.empty()) {
                CComPtr<IXMLDOMAttribute> plain;
                Check(dom->createAttribute(CBstr(record.name), &plain));
                attribute = plain.p;
            } else {
                Check(dom->createNode(CVariant(LONG{NODE_ATTRIBUTE}).Get(), CBstr(record.name),
                                      CBstr(record.namespaceUri), &attribute));
            }
            // Control characters are removed here and not in the tree, so saving does not alter
            // the nodes.
            Check(attribute->put_nodeValue(CVariant(dvkutils::remove_control_chars(record.value)).Get()));
            Check(map->setNamedItem(attribute, nullptr));
        }
    }

    for (unsigned i = 0; i < node.GetChildCount(); ++i)
        WriteElement(dom, element, *node.GetChild(i));

    // The CDATA section takes precedence: a node that has both a section and text is saved with
    // the section only.
    if (const boost::shared_ptr<CXmlCDataSection> cdata = node.GetCDataSection()) {
        CComPtr<IXMLDOMCDATASection> section;
        Check(dom->createCDATASection(CBstr(dvkutils::remove_control_chars(cdata->GetText())), &section));
        Check(element->appendChild(section, nullptr));
    } else if (!node.GetText().empty()) {
        const CBstr text(dvkutils::remove_control_chars(node.GetText()));
        if (node.GetChildCount() == 0) {
            Check(element->put_text(text));
        } else {
            // Setting the element's text would replace its children: the text
            // follows them instead.
            CComPtr<IXMLDOMNode> textNode;
            Check(dom->createTextNode(text, &textNode));
            Check(element->appendChild(textNode, nullptr));
        }
    }
}

} // namespace

// `root` stays empty until a Load succeeds, and no method replaces it afterwards.
class CXmlDocument::CImpl {
public:
    explicit CImpl(bool preserveWhiteSpace) : preserveWhiteSpace(preserveWhiteSpace) {}

    boost::shared_ptr<CXmlNode> root;
    const bool preserveWhiteSpace;
};

// The constructor is private, so boost::make_shared could not call it; the object is created with
// new instead.
boost::shared_ptr<CXmlDocument> CXmlDocument::Create(bool preserveWhiteSpace)
{
    return boost::shared_ptr<CXmlDocument>(new CXmlDocument(preserveWhiteSpace));
}

CXmlDocument::CXmlDocument(bool preserveWhiteSpace) : impl_(std::make_unique<CImpl>(preserveWhiteSpace)) {}

CXmlDocument::~CXmlDocument() = default;

// Whether a root exists is checked only after parsing, so an unloadable file yields false even on
// a document that already has one.
bool CXmlDocument::Load(const std::wstring& path)
{
    CComPtr<IXMLDOMDocument> dom = CreateDom(impl_->preserveWhiteSpace);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    const HRESULT hr = dom->load(CVariant(path).Get(), &loaded);
    // Both results are tested because the DOM can report a parse error through `loaded` while
    // returning a success code.
    if (FAILED(hr) || loaded != VARIANT_TRUE)
        return false;

    CComPtr<IXMLDOMNodeList> children;
    Check(dom->get_childNodes(&children));
    LONG count = 0;
    Check(children->get_length(&count));
    if (count == 0)
        Throw(L"invalid number of children");
    // The top level also holds the declaration, comments and processing instructions, which are
    // passed over to reach the element.
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IXMLDOMNode> child;
        Check(children->get_item(i, &child));
        if (!child || TypeOf(child) != NODE_ELEMENT)
            continue;
        if (impl_->root)
            Throw(L"Root node already exists");
        // Assigned only when ReadElement has finished, so a throw from it leaves the document
        // without a root.
        impl_->root = ReadElement(child, impl_->preserveWhiteSpace);
    }
    return true;
}

// The target path is not touched before the last call, so earlier failures leave an existing file
// as it was. Without a root the DOM holds just the declaration, which loadXML refuses, and the
// function throws.
void CXmlDocument::Save(const std::wstring& path) const
{
    CComPtr<IXMLDOMDocument> dom = CreateDom(impl_->preserveWhiteSpace);
    CComPtr<IXMLDOMProcessingInstruction> declaration;
    Check(dom->createProcessingInstruction(CBstr(L"xml"), CBstr(L"version=\"1.0\" encoding=\"utf-8\""), &declaration));
    Check(dom->appendChild(declaration, nullptr));
    if (impl_->root)
        WriteElement(dom, dom, *impl_->root);

    BSTR xml = nullptr;
    Check(dom->get_xml(&xml));
    std::wstring text = AddLineFeedsBetweenTags(Take(xml));
    if (!text.empty()) {
        VARIANT_BOOL loaded = VARIANT_FALSE;
        // Loading the text back replaces the DOM's content with the version that has line feeds,
        // which is what gets saved. For example, <a><b/></a> comes back with <b/> on a line of its
        // own.
        Check(dom->loadXML(CBstr(text), &loaded));
        if (loaded != VARIANT_TRUE) {
            // Unpaired surrogates are not legal XML characters and make the parse fail. They are
            // removed only after a refusal, so acceptable text is never filtered; a second refusal
            // is final.
            text = DropUnpairedSurrogates(text);
            Check(dom->loadXML(CBstr(text), &loaded));
            if (loaded != VARIANT_TRUE)
                Throw(L"Failed to reformat xml");
        }
    }
    Check(dom->save(CVariant(path).Get()));
}

bool CXmlDocument::HasRoot() const
{
    return static_cast<bool>(impl_->root);
}

// The caller shares the root with the document: changes to it show up in the next Save, and it
// outlives the document while held.
boost::shared_ptr<CXmlNode> CXmlDocument::GetRoot() const
{
    if (!impl_->root)
        Throw(L"Root node doesn't exist");
    return impl_->root;
}

} // namespace xmldoc
