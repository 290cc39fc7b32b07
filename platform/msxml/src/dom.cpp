/*
 * Puts the DOM's COM interfaces in front of Xerces trees. Wrapper objects pair a Xerces node with
 * a shared DocumentData, which owns the Xerces documents, so a node stays usable after the
 * document object is released. Strings come in through FromBstr and ToXml and go out through
 * FromXml and ToBstr; nodes go out through Wrap or New and come back through Unwrap. A load parses
 * into a new Xerces document that becomes the current one, and save serialises the current one. A
 * static object registers the factory that makes DocumentImpl objects while the program starts.
 */
#include <msxml/msxml.h>

#include <msxml/xerces.h>

#include <com/combase.h>
#include <com/object.h>
#include <win32/path.h>

#include <msxml/serialise.h>
#include <msxml/xmlch.h>

#include <msxml/attribute_order.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/parsers/DOMLSParserImpl.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace msxml {

namespace {

// The length is passed explicitly, so a null character inside the text does not end the string.
// The receiver owns the result and frees it with SysFreeString.
BSTR ToBstr(const std::wstring& text)
{
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// COM treats a null BSTR as an empty string, and so does this, which spares callers a null check
// of their own.
std::wstring FromBstr(BSTR text)
{
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

// A node of another document, a bad name or a namespace mismatch is the argument's fault. Other
// codes, such as an attribute already in use on another element or a node appended below itself,
// become E_FAIL.
HRESULT FromDomException(const xercesc::DOMException& error)
{
    switch (error.code) {
    case xercesc::DOMException::WRONG_DOCUMENT_ERR:
    case xercesc::DOMException::INVALID_CHARACTER_ERR:
    case xercesc::DOMException::NAMESPACE_ERR:
        return E_INVALIDARG;
    default:
        return E_FAIL;
    }
}

// Every Xerces call that can throw runs through here, so that no exception
// crosses an interface boundary.
template <typename Call>
HRESULT Guarded(Call&& call)
{
    // The call's own HRESULT passes through unchanged, S_FALSE included. Xerces'
    // OutOfMemoryException does not derive from XMLException, so without its own clause it would
    // escape.
    try {
        return call();
    } catch (const xercesc::DOMException& error) {
        return FromDomException(error);
    } catch (const xercesc::OutOfMemoryException&) {
        return E_OUTOFMEMORY;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const xercesc::XMLException&) {
        return E_FAIL;
    }
}

// The registry works only while Xerces is initialised, so an XercesScope must be alive here. The
// implementation object belongs to Xerces and is not released.
xercesc::DOMImplementation& Implementation()
{
    static const XMLCh core[] = {xercesc::chLatin_C, xercesc::chLatin_o, xercesc::chLatin_r, xercesc::chLatin_e,
                                 xercesc::chNull};
    return *xercesc::DOMImplementationRegistry::getDOMImplementation(core);
}

// What a document object and every node handed out of it share: the Xerces
// documents it has held (a load replaces the current one, but nodes of the old
// one may still be held by callers) and the white-space setting.
struct DocumentData {
    // As a member it is constructed before the constructor body asks Xerces for a document, and
    // destroyed after the destructor body has released them all.
    XercesScope xerces;
    // Grows by one with each Replace and keeps its entries until destruction. The constructor adds
    // the first document, so back() in Current always has one to return.
    std::vector<xercesc::DOMDocument*> documents;
    // One order shared by the parser, the attribute maps and the serialiser, so that what callers
    // list is what gets written.
    AttributeOrder attributeOrder;
    bool preserveWhiteSpace = false;

    DocumentData() { Replace(Implementation().createDocument()); }
    ~DocumentData()
    {
        for (xercesc::DOMDocument* document : documents)
            document->release();
    }
    DocumentData(const DocumentData&) = delete;
    DocumentData& operator=(const DocumentData&) = delete;

    xercesc::DOMDocument* Current() const { return documents.back(); }
    void Replace(xercesc::DOMDocument* document) { documents.push_back(document); }
};
using DataPtr = std::shared_ptr<DocumentData>;

// Null and empty text count as blank. The four characters are XML's own white space, so text
// holding a no-break space is not blank.
bool IsBlank(const XMLCh* text)
{
    for (; text && *text; ++text)
        if (*text != u' ' && *text != u'\t' && *text != u'\n' && *text != u'\r')
            return false;
    return true;
}

// Without preserveWhiteSpace, text made only of white space stays in the tree
// (it is written back) but is not shown as a child.
bool Hidden(const DocumentData& data, const xercesc::DOMNode* node)
{
    // Only TEXT_NODE is tested, so a CDATA section of blanks stays visible. The setting is read at
    // each call, so changing it also affects lists already handed out.
    return !data.preserveWhiteSpace && node->getNodeType() == xercesc::DOMNode::TEXT_NODE &&
           IsBlank(node->getNodeValue());
}

// A node object answers for its own interface and for IXMLDOMNode, which its
// interface extends.
template <typename Interface>
class NodeObject : public com::Object<Interface> {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        // Any other interface id, and a null out pointer, is left to com::Object.
        if (object && IsEqualIID(iid, IID_IXMLDOMNode)) {
            *object = static_cast<IXMLDOMNode*>(this);
            // The base class depends on the template parameter, so AddRef is found only when named
            // through this.
            this->AddRef();
            return S_OK;
        }
        return com::Object<Interface>::QueryInterface(iid, object);
    }
};

/// A new object with its first reference handed to the caller.
template <typename T, typename... Args>
T* New(Args&&... args)
{
    return com::Make<T>(std::forward<Args>(args)...).Detach();
}

// Lets a node that comes back in through an interface be recognised as one of
// ours and mapped to its Xerces node.
class NodeCore {
public:
    virtual ~NodeCore() = default;
    virtual xercesc::DOMNode* Node() const = 0;
};

// Declared ahead of its definition because the list and map classes need it before NodeImpl
// exists.
IXMLDOMNode* Wrap(const DataPtr& data, xercesc::DOMNode* node);

// The dynamic_cast crosses from the interface to the NodeCore base of the same object. It gives
// null for a null pointer and for an implementation not derived from NodeCore; callers turn that
// into E_INVALIDARG.
xercesc::DOMNode* Unwrap(IXMLDOMNode* node)
{
    auto* core = dynamic_cast<NodeCore*>(node);
    return core ? core->Node() : nullptr;
}

// Appends in document order, recursing once for each level of elements. Comments and processing
// instructions add nothing: an element holding x, a comment and a child element holding y gives
// xy. Blank text is included even where child lists hide it.
void CollectText(const xercesc::DOMNode* node, std::wstring& text)
{
    for (const xercesc::DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        switch (child->getNodeType()) {
        case xercesc::DOMNode::TEXT_NODE:
        case xercesc::DOMNode::CDATA_SECTION_NODE:
            text += FromXml(child->getNodeValue());
            break;
        case xercesc::DOMNode::ELEMENT_NODE:
            CollectText(child, text);
            break;
        default:
            break;
        }
    }
}

// Keeps no copy of the children: each call walks the parent's own child chain, so appended nodes
// show up at once. A list taken from the document object is tied to the Xerces document current at
// that moment and does not follow a later load.
class NodeListImpl final : public com::Object<IXMLDOMNodeList> {
public:
    NodeListImpl(DataPtr data, xercesc::DOMNode* parent) : data_(std::move(data)), parent_(parent) {}

    HRESULT get_item(LONG index, IXMLDOMNode** item) override
    {
        if (!item)
            return E_POINTER;
        *item = nullptr;
        if (index < 0)
            return S_FALSE;
        return Guarded([&] {
            LONG position = 0;
            // Counting restarts at the first child, so the cost grows with the index. With
            // children blank, b, blank, c, blanks hidden and index 1, b takes position 0 and c
            // matches at 1.
            for (xercesc::DOMNode* child = parent_->getFirstChild(); child; child = child->getNextSibling()) {
                if (Hidden(*data_, child))
                    continue;
                if (position++ == index) {
                    *item = Wrap(data_, child);
                    return S_OK;
                }
            }
            return S_FALSE;
        });
    }
    HRESULT get_length(LONG* length) override
    {
        if (!length)
            return E_POINTER;
        LONG count = 0;
        // Uses the same Hidden test as get_item, so the indexes from 0 to length minus 1 are the
        // ones get_item finds.
        for (xercesc::DOMNode* child = parent_->getFirstChild(); child; child = child->getNextSibling())
            if (!Hidden(*data_, child))
                ++count;
        *length = count;
        return S_OK;
    }

private:
    // Keeps the Xerces documents alive, and parent_ with them, for as long as the list is held.
    DataPtr data_;
    xercesc::DOMNode* parent_;
};

// Asks AttributeOrder afresh for each item, so an index is good only until the element's
// attributes change.
class NamedNodeMapImpl final : public com::Object<IXMLDOMNamedNodeMap> {
public:
    NamedNodeMapImpl(DataPtr data, xercesc::DOMElement* element) : data_(std::move(data)), element_(element) {}

    HRESULT get_item(LONG index, IXMLDOMNode** item) override
    {
        if (!item)
            return E_POINTER;
        *item = nullptr;
        return Guarded([&] {
            const std::vector<xercesc::DOMNode*> attributes = data_->attributeOrder.Ordered(element_);
            if (index < 0 || static_cast<std::size_t>(index) >= attributes.size())
                return S_FALSE;
            *item = Wrap(data_, attributes[static_cast<std::size_t>(index)]);
            return S_OK;
        });
    }
    // Agrees with the range test in get_item, because Ordered returns each attribute of the
    // element once.
    HRESULT get_length(LONG* length) override
    {
        if (!length)
            return E_POINTER;
        *length = static_cast<LONG>(element_->getAttributes()->getLength());
        return S_OK;
    }
    HRESULT setNamedItem(IXMLDOMNode* newItem, IXMLDOMNode** outNamedItem) override
    {
        if (outNamedItem)
            *outNamedItem = nullptr;
        // Null, foreign objects and nodes that are not attributes are turned away here, since the
        // static_cast below checks nothing itself.
        xercesc::DOMNode* node = Unwrap(newItem);
        if (!node || node->getNodeType() != xercesc::DOMNode::ATTRIBUTE_NODE)
            return E_INVALIDARG;
        // An attribute of another document ends in E_INVALIDARG, one in use on another element in
        // E_FAIL. Both throw before Record runs, so the order is untouched.
        return Guarded([&] {
            auto* attribute = static_cast<xercesc::DOMAttr*>(node);
            // Attributes made with a namespace are matched by namespace and
            // local name, the others by their name alone.
            if (attribute->getLocalName())
                element_->setAttributeNodeNS(attribute);
            else
                element_->setAttributeNode(attribute);
            // Record ignores a name it already holds: replacing a on an element with a, b leaves
            // the order a, b, while a new name goes last.
            data_->attributeOrder.Record(element_, attribute->getName());
            // Hands back the attribute just set, not the one it may have replaced.
            if (outNamedItem)
                *outNamedItem = Wrap(data_, attribute);
            return S_OK;
        });
    }

private:
    DataPtr data_;
    xercesc::DOMElement* element_;
};

// Implements the members common to all node interfaces once; Interface picks the COM interface
// that the object offers. A wrapper keeps nothing beyond the shared data and the node, so changes
// made through one wrapper are seen by every other wrapper of that node.
template <typename Interface>
class NodeImpl : public NodeObject<Interface>, public NodeCore {
public:
    NodeImpl(DataPtr data, xercesc::DOMNode* node) : data_(std::move(data)), node_(node) {}

    // Resolved at each call, so the document object, whose node_ is null, follows a load to the
    // new tree, while wrappers of other nodes stay with the tree they came from.
    xercesc::DOMNode* Node() const override { return node_ ? node_ : data_->Current(); }

    HRESULT get_nodeName(BSTR* name) override
    {
        if (!name)
            return E_POINTER;
        *name = ToBstr(FromXml(Node()->getNodeName()));
        return S_OK;
    }
    HRESULT get_nodeValue(VARIANT* value) override
    {
        if (!value)
            return E_POINTER;
        // Overwrites the variant without freeing it, so the caller must pass one that owns
        // nothing.
        VariantInit(value);
        // Null means that the node type has no value; an attribute set to nothing has an empty
        // one. The first becomes VT_NULL, the second an empty VT_BSTR.
        const XMLCh* text = Node()->getNodeValue();
        if (!text) {
            value->vt = VT_NULL;
            return S_OK;
        }
        value->vt = VT_BSTR;
        value->bstrVal = ToBstr(FromXml(text));
        return S_OK;
    }
    HRESULT put_nodeValue(VARIANT value) override
    {
        if (value.vt != VT_BSTR)
            return E_INVALIDARG;
        // The DOM ignores a value set on a node type that has none, so without this test the call
        // would report success and change nothing.
        if (!HasValue())
            return E_FAIL;
        return Guarded([&] {
            Node()->setNodeValue(ToXml(FromBstr(value.bstrVal)).c_str());
            return S_OK;
        });
    }
    // The cast relies on DOMNodeType using the same W3C numbers as Xerces, for example 1 for an
    // element and 9 for the document.
    HRESULT get_nodeType(DOMNodeType* type) override
    {
        if (!type)
            return E_POINTER;
        *type = static_cast<DOMNodeType>(Node()->getNodeType());
        return S_OK;
    }
    // Every node type gets a list; that of a text node is simply empty.
    HRESULT get_childNodes(IXMLDOMNodeList** list) override
    {
        if (!list)
            return E_POINTER;
        *list = New<NodeListImpl>(data_, Node());
        return S_OK;
    }
    HRESULT get_attributes(IXMLDOMNamedNodeMap** map) override
    {
        if (!map)
            return E_POINTER;
        *map = nullptr;
        // This test is also what makes the downcast to DOMElement below valid.
        if (Node()->getNodeType() != xercesc::DOMNode::ELEMENT_NODE)
            return S_FALSE;
        *map = New<NamedNodeMapImpl>(data_, static_cast<xercesc::DOMElement*>(Node()));
        return S_OK;
    }
    HRESULT appendChild(IXMLDOMNode* newChild, IXMLDOMNode** outNewChild) override
    {
        if (outNewChild)
            *outNewChild = nullptr;
        xercesc::DOMNode* child = Unwrap(newChild);
        if (!child)
            return E_INVALIDARG;
        // Xerces takes a child out of its old parent by itself. A node of another document throws
        // and becomes E_INVALIDARG; a child that this node may not hold becomes E_FAIL.
        return Guarded([&] {
            Node()->appendChild(child);
            if (outNewChild)
                *outNewChild = Wrap(data_, child);
            return S_OK;
        });
    }
    HRESULT get_text(BSTR* text) override
    {
        if (!text)
            return E_POINTER;
        return Guarded([&] {
            std::wstring result;
            // Attributes, text and comments answer with their own value; an element or the
            // document gathers its text from below.
            if (HasValue())
                result = FromXml(Node()->getNodeValue());
            else
                CollectText(Node(), result);
            *text = ToBstr(result);
            return S_OK;
        });
    }
    HRESULT put_text(BSTR text) override
    {
        const auto type = Node()->getNodeType();
        // A document cannot hold character data directly, so it is refused before Xerces is asked.
        if (type == xercesc::DOMNode::DOCUMENT_NODE)
            return E_FAIL;
        return Guarded([&] {
            const XmlString value = ToXml(FromBstr(text));
            // For an element, setTextContent removes the children first. Removed nodes stay in the
            // memory of their document, so wrappers still held for them keep working. A null BSTR
            // arrives here as an empty string.
            if (type == xercesc::DOMNode::ELEMENT_NODE)
                Node()->setTextContent(value.c_str());
            else
                Node()->setNodeValue(value.c_str());
            return S_OK;
        });
    }
    HRESULT get_xml(BSTR* xml) override
    {
        if (!xml)
            return E_POINTER;
        return Guarded([&] {
            *xml = ToBstr(Serialise(Node(), data_->attributeOrder));
            return S_OK;
        });
    }
    // FromXml turns the null that Xerces gives for a missing namespace into an empty string.
    HRESULT get_namespaceURI(BSTR* uri) override
    {
        if (!uri)
            return E_POINTER;
        *uri = ToBstr(FromXml(Node()->getNamespaceURI()));
        return S_OK;
    }

protected:
    const DataPtr& Data() const { return data_; }

private:
    // Separates nodes with a value of their own from the three container types. put_nodeValue
    // refuses the containers, and get_text reads through them.
    bool HasValue() const
    {
        const auto type = Node()->getNodeType();
        return type != xercesc::DOMNode::ELEMENT_NODE && type != xercesc::DOMNode::DOCUMENT_NODE &&
               type != xercesc::DOMNode::DOCUMENT_FRAGMENT_NODE;
    }

    DataPtr data_;
    // Null for the document object, whose Xerces document changes on load.
    xercesc::DOMNode* node_;
};

using PlainNodeImpl = NodeImpl<IXMLDOMNode>;
using ElementImpl = NodeImpl<IXMLDOMElement>;
using AttributeImpl = NodeImpl<IXMLDOMAttribute>;
using CDataImpl = NodeImpl<IXMLDOMCDATASection>;
using ProcessingInstructionImpl = NodeImpl<IXMLDOMProcessingInstruction>;

// Makes a new object at every call, so fetching one node twice gives two different pointers, and
// comparing addresses does not show whether two nodes are the same. Text, comments and other types
// without a case are served as plain IXMLDOMNode objects. The node must not be null.
IXMLDOMNode* Wrap(const DataPtr& data, xercesc::DOMNode* node)
{
    switch (node->getNodeType()) {
    case xercesc::DOMNode::ELEMENT_NODE:
        return New<ElementImpl>(data, node);
    case xercesc::DOMNode::ATTRIBUTE_NODE:
        return New<AttributeImpl>(data, node);
    case xercesc::DOMNode::CDATA_SECTION_NODE:
        return New<CDataImpl>(data, node);
    case xercesc::DOMNode::PROCESSING_INSTRUCTION_NODE:
        return New<ProcessingInstructionImpl>(data, node);
    default:
        return New<PlainNodeImpl>(data, node);
    }
}

// Warnings leave the flag unset, so only errors and fatal errors make Parse refuse a document.
class ErrorFlag final : public xercesc::DOMErrorHandler {
public:
    bool handleError(const xercesc::DOMError& error) override
    {
        if (error.getSeverity() != xercesc::DOMError::DOM_SEVERITY_WARNING)
            failed = true;
        return false;
    }
    bool failed = false;
};

// The parsed document, or null when the text is not a well-formed document
// this DOM accepts.
xercesc::DOMDocument* Parse(xercesc::InputSource& source, AttributeOrder& order)
{
    OrderedParser parser(order);
    ErrorFlag errors;
    parser.getDomConfig()->setParameter(xercesc::XMLUni::fgDOMErrorHandler, &errors);
    // The false leaves ownership of the source with the caller, which has it on its stack; an
    // adopted source would be deleted by the wrapper.
    xercesc::Wrapper4InputSource input(&source, false);
    xercesc::DOMDocument* document = nullptr;
    // A throw leaves document null and sets the flag, so it is handled below like a reported
    // error. Running out of memory is not caught here and goes on to Guarded.
    try {
        document = parser.parse(&input);
    } catch (const xercesc::DOMLSException&) {
        errors.failed = true;
    } catch (const xercesc::XMLException&) {
        errors.failed = true;
    }
    // Errors can be reported and a tree returned all the same; such a tree is released instead of
    // being shown to callers.
    if (errors.failed && document) {
        document->release();
        document = nullptr;
    }
    if (!document || !document->getDocumentElement()) {
        if (document)
            document->release();
        return nullptr;
    }
    // The parser keeps the declaration as document properties; callers see it
    // as the leading processing instruction, as they made it.
    if (const XMLCh* version = document->getXmlVersion()) {
        // Version 1.0 with encoding UTF-8 gives the data version="1.0" encoding="UTF-8". The
        // encoding is left out when none was declared, and standalone appears only when it is
        // true.
        std::wstring declaration = L"version=\"" + FromXml(version) + L"\"";
        const std::wstring encoding = FromXml(document->getXmlEncoding());
        if (!encoding.empty())
            declaration += L" encoding=\"" + encoding + L"\"";
        if (document->getXmlStandalone())
            declaration += L" standalone=\"yes\"";
        // An XML declaration may stand only at the very start, so the node goes in front of
        // comments and the root element.
        document->insertBefore(document->createProcessingInstruction(u"xml", ToXml(declaration).c_str()),
                               document->getFirstChild());
    }
    // The caller takes over the document; Load passes it to DocumentData, which releases it.
    return document;
}

class DocumentImpl final : public NodeImpl<IXMLDOMDocument> {
public:
    // DocumentData starts with an empty Xerces document, so nodes can be created before anything
    // is loaded.
    DocumentImpl() : NodeImpl(std::make_shared<DocumentData>(), nullptr) {}

    HRESULT createElement(BSTR tagName, IXMLDOMElement** element) override
    {
        if (!element)
            return E_POINTER;
        *element = nullptr;
        // The element belongs to the current Xerces document but has no parent until it is
        // appended. Appending it to a tree loaded later fails with E_INVALIDARG, as it is a node
        // of another document. An invalid name throws before the assignment, so the out pointer
        // stays null. The other create methods work alike.
        return Guarded([&] {
            *element = New<ElementImpl>(Data(), Document()->createElement(ToXml(FromBstr(tagName)).c_str()));
            return S_OK;
        });
    }
    HRESULT createAttribute(BSTR name, IXMLDOMAttribute** attribute) override
    {
        if (!attribute)
            return E_POINTER;
        *attribute = nullptr;
        // Made without a namespace, so it has no local name and setNamedItem matches it by its
        // whole name.
        return Guarded([&] {
            *attribute = New<AttributeImpl>(Data(), Document()->createAttribute(ToXml(FromBstr(name)).c_str()));
            return S_OK;
        });
    }
    HRESULT createTextNode(BSTR data, IXMLDOMNode** text) override
    {
        if (!text)
            return E_POINTER;
        *text = nullptr;
        // The text is stored as given, since escaping belongs to Serialise. If it is only white
        // space, child lists hide it unless preserveWhiteSpace is set.
        return Guarded([&] {
            *text = New<PlainNodeImpl>(Data(), Document()->createTextNode(ToXml(FromBstr(data)).c_str()));
            return S_OK;
        });
    }
    HRESULT createCDATASection(BSTR data, IXMLDOMCDATASection** cdata) override
    {
        if (!cdata)
            return E_POINTER;
        *cdata = nullptr;
        return Guarded([&] {
            *cdata = New<CDataImpl>(Data(), Document()->createCDATASection(ToXml(FromBstr(data)).c_str()));
            return S_OK;
        });
    }
    HRESULT createProcessingInstruction(BSTR target, BSTR data, IXMLDOMProcessingInstruction** pi) override
    {
        if (!pi)
            return E_POINTER;
        *pi = nullptr;
        // With the target xml this gives the same kind of node that Parse puts in front of a
        // loaded document, so built and loaded trees take one path when written.
        return Guarded([&] {
            *pi = New<ProcessingInstructionImpl>(
                Data(), Document()->createProcessingInstruction(ToXml(FromBstr(target)).c_str(),
                                                                ToXml(FromBstr(data)).c_str()));
            return S_OK;
        });
    }
    HRESULT createNode(VARIANT type, BSTR name, BSTR namespaceURI, IXMLDOMNode** node) override
    {
        if (!node)
            return E_POINTER;
        *node = nullptr;
        LONG kind = 0;
        // The union member has to match vt: reading lVal from a VT_I2 variant could take in bytes
        // beyond the 16-bit value.
        if (type.vt == VT_I4)
            kind = type.lVal;
        else if (type.vt == VT_I2)
            kind = type.iVal;
        else
            return E_INVALIDARG;
        if (kind != NODE_ELEMENT && kind != NODE_ATTRIBUTE)
            return E_INVALIDARG;
        return Guarded([&] {
            const XmlString qualified = ToXml(FromBstr(name));
            const XmlString uri = ToXml(FromBstr(namespaceURI));
            xercesc::DOMDocument* document = Document();
            xercesc::DOMNode* made = nullptr;
            // A null or empty URI selects the calls that make nodes without a local name. The name
            // r:id with a URI gives an attribute with the local name id, which setNamedItem then
            // matches by namespace and local name.
            if (kind == NODE_ELEMENT)
                made = uri.empty() ? document->createElement(qualified.c_str())
                                   : document->createElementNS(uri.c_str(), qualified.c_str());
            else
                made = uri.empty() ? document->createAttribute(qualified.c_str())
                                   : document->createAttributeNS(uri.c_str(), qualified.c_str());
            *node = Wrap(Data(), made);
            return S_OK;
        });
    }
    HRESULT load(VARIANT source, VARIANT_BOOL* isSuccessful) override
    {
        if (source.vt != VT_BSTR)
            return E_INVALIDARG;
        std::string path;
        std::string bytes;
        bool read = false;
        // A path that does not map or a file that does not open leaves read false, and Load
        // answers that as it does bad XML. An empty file counts as read and is refused by Parse.
        if (win32::ToLinuxPath(FromBstr(source.bstrVal), path)) {
            std::ifstream file(path, std::ios::binary);
            if (file) {
                bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
                read = !file.bad();
            }
        }
        const XmlString systemId = ToXml(FromBstr(source.bstrVal));
        // The null encoding leaves the parser to find it from the byte-order mark or the
        // declaration.
        return Load(read, bytes.data(), bytes.size(), systemId.c_str(), nullptr, isSuccessful);
    }
    HRESULT loadXML(BSTR xml, VARIANT_BOOL* isSuccessful) override
    {
        // Has to outlive the Load call, because the input source refers to this buffer without
        // copying it.
        const XmlString text = ToXml(FromBstr(xml));
        // The size is in bytes, so 10 two-byte characters are passed as 20. Naming the encoding
        // overrides the one declared in the text, which may say UTF-8 although the buffer holds
        // UTF-16.
        return Load(true, text.data(), text.size() * sizeof(XMLCh), u"", xercesc::XMLUni::fgXMLChEncodingString,
                    isSuccessful);
    }
    HRESULT save(VARIANT destination) override
    {
        if (destination.vt != VT_BSTR)
            return E_INVALIDARG;
        std::string path;
        if (!win32::ToLinuxPath(FromBstr(destination.bstrVal), path))
            return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
        std::string bytes;
        // The whole output is built in memory before the file is opened, so a failure in
        // serialising or encoding leaves an existing file as it was.
        const HRESULT hr = Guarded([&] {
            const XmlString text = ToXml(Serialise(Document(), Data()->attributeOrder));
            const std::wstring declared = DeclaredEncoding(Document());
            // Narrowing character by character is enough, since XML allows only ASCII in encoding
            // names.
            const std::string encoding(declared.begin(), declared.end());
            // An encoding name unknown to Xerces throws here and ends in E_FAIL. The length read
            // below counts bytes, not characters.
            xercesc::TranscodeToStr encoded(text.data(), text.size(), encoding.c_str());
            bytes.assign(reinterpret_cast<const char*>(encoded.str()), encoded.length());
            return S_OK;
        });
        if (FAILED(hr))
            return hr;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        // Whatever keeps the file from opening, a missing directory included, is reported with
        // this one code.
        if (!file)
            return E_ACCESSDENIED;
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a write error that shows up only then is still seen by
        // the test that follows.
        file.close();
        return file ? S_OK : E_FAIL;
    }
    HRESULT get_preserveWhiteSpace(VARIANT_BOOL* preserve) override
    {
        if (!preserve)
            return E_POINTER;
        *preserve = Data()->preserveWhiteSpace ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    HRESULT put_preserveWhiteSpace(VARIANT_BOOL preserve) override
    {
        // Any value but zero counts as true, and the getter gives VARIANT_TRUE back: putting 1
        // reads as -1. The setting is shared with every node of this document object.
        Data()->preserveWhiteSpace = preserve != VARIANT_FALSE;
        return S_OK;
    }

private:
    xercesc::DOMDocument* Document() const { return Data()->Current(); }

    // A failed load leaves the document empty, as a successful one leaves it
    // holding only what was read.
    HRESULT Load(bool read, const void* bytes, std::size_t size, const XMLCh* systemId, const XMLCh* encoding,
                 VARIANT_BOOL* isSuccessful)
    {
        // Set before any work, so each path that does not reach the end reports failure. The
        // pointer may be null.
        if (isSuccessful)
            *isSuccessful = VARIANT_FALSE;
        return Guarded([&] {
            xercesc::DOMDocument* document = nullptr;
            if (read) {
                xercesc::MemBufInputSource source(static_cast<const XMLByte*>(bytes), size, systemId);
                if (encoding)
                    source.setEncoding(encoding);
                document = Parse(source, Data()->attributeOrder);
            }
            // Runs for a refused document as well, so the old content is no longer current. The
            // former Xerces document stays in the list for nodes that callers still hold.
            Data()->Replace(document ? document : Implementation().createDocument());
            // S_FALSE is a success code, so callers that test with FAILED must also look at
            // isSuccessful.
            if (!document)
                return S_FALSE;
            if (isSuccessful)
                *isSuccessful = VARIANT_TRUE;
            return S_OK;
        });
    }
};

// The class object lives as long as the process; the table's references to it
// are not counted.
class DocumentFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory))
            return E_NOINTERFACE;
        *object = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    // The fixed counts never reach zero, so no caller takes the static object for destroyed.
    // QueryInterface can therefore hand out the pointer without calling AddRef.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        try {
            // The temporary holds the first reference and drops it at the end of the statement,
            // leaving the caller with the one from QueryInterface. If the interface is not
            // supported, the new document is destroyed right there.
            return com::Make<DocumentImpl>()->QueryInterface(iid, object);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }
    // Nothing to lock, as the class object stays for the whole process anyway.
    HRESULT LockServer(BOOL) override { return S_OK; }
};

// Registers the class while the program starts, as the system has it
// registered before any program runs. The class table wants COM on the
// registering thread, so it is started for the call and ended again.
struct Registration {
    Registration()
    {
        // A static, because the class table goes on using its address after this constructor
        // returns.
        static DocumentFactory factory;
        // Only a successful start may be matched by CoUninitialize. S_FALSE, for a thread that had
        // already started COM, counts as success and needs its match too.
        const HRESULT started = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        DWORD cookie = 0;
        // The cookie is not kept, so the class is never revoked.
        CoRegisterClassObject(CLSID_DOMDocument, &factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
        if (SUCCEEDED(started))
            CoUninitialize();
    }
};
const Registration registration;

} // namespace

} // namespace msxml

// A const at namespace scope would be local to this source file; the extern declaration in the
// header gives it external linkage.
const CLSID CLSID_DOMDocument = com::MakeGuid("2933BF90-7B36-11D2-B20E-00C04F983E60");
