#pragma once

// The XML DOM the system calls, shaped as the Windows DOM document's COM
// interfaces and backed by Xerces-C. Only the members the callers use exist; the
// interfaces derive from IUnknown alone, as no caller binds to them late.
// CLSID_DOMDocument is in the class table from the start of the process, as a
// system class is, so CoCreateInstance (on a thread that started COM) makes one.
// DTDs are refused outright, so a document that declares one, or external or
// custom entities, fails to load; character references and the five predefined
// entities are read as usual.

#include <com/bstr.h>
#include <com/unknown.h>
#include <com/variant.h>

enum DOMNodeType {
    NODE_INVALID = 0,
    NODE_ELEMENT = 1,
    NODE_ATTRIBUTE = 2,
    NODE_TEXT = 3,
    NODE_CDATA_SECTION = 4,
    NODE_ENTITY_REFERENCE = 5,
    NODE_ENTITY = 6,
    NODE_PROCESSING_INSTRUCTION = 7,
    NODE_COMMENT = 8,
    NODE_DOCUMENT = 9,
    NODE_DOCUMENT_TYPE = 10,
    NODE_DOCUMENT_FRAGMENT = 11,
    NODE_NOTATION = 12,
};

struct IXMLDOMNodeList;
struct IXMLDOMNamedNodeMap;

struct IXMLDOMNode : IUnknown {
    /// The qualified name of an element or attribute, the target of a
    /// processing instruction, "#text", "#cdata-section", "#comment", "#document".
    virtual HRESULT get_nodeName(BSTR* name) = 0;
    /// VT_BSTR for attributes, text, CDATA, comments and processing
    /// instructions; VT_NULL for elements and the document.
    virtual HRESULT get_nodeValue(VARIANT* value) = 0;
    /// Takes a VT_BSTR; fails with E_FAIL on an element or the document.
    virtual HRESULT put_nodeValue(VARIANT value) = 0;
    virtual HRESULT get_nodeType(DOMNodeType* type) = 0;
    /// A live list. Without preserveWhiteSpace it leaves out text nodes made
    /// only of white space (they stay in the tree and are written back).
    virtual HRESULT get_childNodes(IXMLDOMNodeList** list) = 0;
    /// The element's attributes; S_FALSE and null for any other node.
    virtual HRESULT get_attributes(IXMLDOMNamedNodeMap** map) = 0;
    /// Moves `newChild` (a node of the same document) to the end of this
    /// node's children; `outNewChild` may be null.
    virtual HRESULT appendChild(IXMLDOMNode* newChild, IXMLDOMNode** outNewChild) = 0;
    /// The concatenated character data of the node and its descendants.
    virtual HRESULT get_text(BSTR* text) = 0;
    /// Replaces every child of the node by one text node.
    virtual HRESULT put_text(BSTR text) = 0;
    /// The node as XML text, with no white space added; for the document, its
    /// declaration (when it has one) and every child, one per line.
    virtual HRESULT get_xml(BSTR* xml) = 0;
    /// S_OK with an empty string when the node has no namespace.
    virtual HRESULT get_namespaceURI(BSTR* uri) = 0;

protected:
    ~IXMLDOMNode() = default;
};

struct IXMLDOMNodeList : IUnknown {
    /// S_FALSE and null for an index outside the list.
    virtual HRESULT get_item(LONG index, IXMLDOMNode** item) = 0;
    virtual HRESULT get_length(LONG* length) = 0;

protected:
    ~IXMLDOMNodeList() = default;
};

struct IXMLDOMNamedNodeMap : IUnknown {
    /// S_FALSE and null for an index outside the map.
    virtual HRESULT get_item(LONG index, IXMLDOMNode** item) = 0;
    virtual HRESULT get_length(LONG* length) = 0;
    /// Adds an attribute of the same document, replacing one of the same name
    /// (and namespace); `outNamedItem` may be null.
    virtual HRESULT setNamedItem(IXMLDOMNode* newItem, IXMLDOMNode** outNamedItem) = 0;

protected:
    ~IXMLDOMNamedNodeMap() = default;
};

struct IXMLDOMElement : IXMLDOMNode {
protected:
    ~IXMLDOMElement() = default;
};

struct IXMLDOMAttribute : IXMLDOMNode {
protected:
    ~IXMLDOMAttribute() = default;
};

struct IXMLDOMCDATASection : IXMLDOMNode {
protected:
    ~IXMLDOMCDATASection() = default;
};

struct IXMLDOMProcessingInstruction : IXMLDOMNode {
protected:
    ~IXMLDOMProcessingInstruction() = default;
};

struct IXMLDOMDocument : IXMLDOMNode {
    virtual HRESULT createElement(BSTR tagName, IXMLDOMElement** element) = 0;
    virtual HRESULT createAttribute(BSTR name, IXMLDOMAttribute** attribute) = 0;
    virtual HRESULT createTextNode(BSTR data, IXMLDOMNode** text) = 0;
    virtual HRESULT createCDATASection(BSTR data, IXMLDOMCDATASection** cdata) = 0;
    /// A processing instruction; one with the target "xml" appended to the
    /// document is its XML declaration and is written as such.
    virtual HRESULT createProcessingInstruction(BSTR target, BSTR data, IXMLDOMProcessingInstruction** pi) = 0;
    /// `type` is a VT_I4 or VT_I2 of NODE_ELEMENT or NODE_ATTRIBUTE; a
    /// non-empty `namespaceURI` makes a namespaced node of qualified name `name`.
    virtual HRESULT createNode(VARIANT type, BSTR name, BSTR namespaceURI, IXMLDOMNode** node) = 0;
    /// Replaces the document by the file at a path (VT_BSTR). A file that is
    /// missing, unreadable or not well-formed gives S_FALSE and VARIANT_FALSE
    /// and leaves the document empty.
    virtual HRESULT load(VARIANT source, VARIANT_BOOL* isSuccessful) = 0;
    /// As load, from the text itself (its declared encoding is ignored).
    virtual HRESULT loadXML(BSTR xml, VARIANT_BOOL* isSuccessful) = 0;
    /// Writes the document to a path (VT_BSTR) in the encoding its declaration
    /// names (UTF-8 without one); no byte-order mark.
    virtual HRESULT save(VARIANT destination) = 0;
    virtual HRESULT get_preserveWhiteSpace(VARIANT_BOOL* preserve) = 0;
    virtual HRESULT put_preserveWhiteSpace(VARIANT_BOOL preserve) = 0;

protected:
    ~IXMLDOMDocument() = default;
};

COM_DECLARE_UUID(IXMLDOMNode, "2933BF80-7B36-11D2-B20E-00C04F983E60")
COM_DECLARE_UUID(IXMLDOMDocument, "2933BF81-7B36-11D2-B20E-00C04F983E60")
COM_DECLARE_UUID(IXMLDOMNodeList, "2933BF82-7B36-11D2-B20E-00C04F983E60")
COM_DECLARE_UUID(IXMLDOMNamedNodeMap, "2933BF83-7B36-11D2-B20E-00C04F983E60")
COM_DECLARE_UUID(IXMLDOMAttribute, "2933BF85-7B36-11D2-B20E-00C04F983E60")
COM_DECLARE_UUID(IXMLDOMElement, "2933BF86-7B36-11D2-B20E-00C04F983E60")
COM_DECLARE_UUID(IXMLDOMProcessingInstruction, "2933BF89-7B36-11D2-B20E-00C04F983E60")
COM_DECLARE_UUID(IXMLDOMCDATASection, "2933BF8A-7B36-11D2-B20E-00C04F983E60")

inline constexpr IID IID_IXMLDOMNode = __uuidof(IXMLDOMNode);
inline constexpr IID IID_IXMLDOMDocument = __uuidof(IXMLDOMDocument);
inline constexpr IID IID_IXMLDOMNodeList = __uuidof(IXMLDOMNodeList);
inline constexpr IID IID_IXMLDOMNamedNodeMap = __uuidof(IXMLDOMNamedNodeMap);
inline constexpr IID IID_IXMLDOMAttribute = __uuidof(IXMLDOMAttribute);
inline constexpr IID IID_IXMLDOMElement = __uuidof(IXMLDOMElement);
inline constexpr IID IID_IXMLDOMProcessingInstruction = __uuidof(IXMLDOMProcessingInstruction);
inline constexpr IID IID_IXMLDOMCDATASection = __uuidof(IXMLDOMCDATASection);

/// Defined beside the registration of the class, so that a program that names
/// the class also links the code that puts it into the class table.
extern const CLSID CLSID_DOMDocument;
