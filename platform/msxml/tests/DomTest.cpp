/*
 * Tests the DOM through its COM interfaces only: documents come from CoCreateInstance, are filled
 * by loadXML, load or single node calls, and are checked through child lists, node properties and
 * the XML they write. The helpers at the top carry the ownership rules for strings and variants,
 * so the tests can pass temporaries. DomTest starts COM around each test; DomFileTest adds a
 * scratch folder whose files are reached by Linux path from the test and by Z: path from the DOM.
 */
#include <msxml/msxml.h>
#include <msxml/xerces.h>

#include <com/com_ptr.h>
#include <com/combase.h>

#include <win32/path.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Takes ownership: the BSTR is freed here, so a caller must not use it again. A null one reads as
// empty, and the stored length keeps embedded nulls.
std::wstring Text(BSTR text)
{
    std::wstring result = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return result;
}

// Owns a BSTR for the length of one call.
class Bstr {
public:
    explicit Bstr(const std::wstring& text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    ~Bstr() { SysFreeString(text_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    // Only lends the string; the callee must not free it, and it is gone once this object is.
    operator BSTR() const { return text_; }

private:
    BSTR text_;
};

// The VARIANT borrows the string, so it must not be cleared and must not outlive the Bstr. It
// serves for attribute values as well as for file paths.
VARIANT Path(const Bstr& path)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = path;
    return value;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; a failure hands
// back a null pointer.
CComPtr<IXMLDOMDocument> NewDocument()
{
    CComPtr<IXMLDOMDocument> document;
    EXPECT_EQ(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument,
                               reinterpret_cast<void**>(&document)),
              S_OK);
    return document;
}

// Also checks that the two results agree: S_OK goes with success and S_FALSE with XML that was
// refused.
bool LoadXml(IXMLDOMDocument* document, const std::wstring& xml)
{
    // Starts as true, so a refusal counts only if loadXML really clears it.
    VARIANT_BOOL ok = VARIANT_TRUE;
    const HRESULT hr = document->loadXML(Bstr(xml), &ok);
    EXPECT_EQ(hr, ok == VARIANT_TRUE ? S_OK : S_FALSE);
    return ok == VARIANT_TRUE;
}

std::wstring Xml(IXMLDOMNode* node)
{
    BSTR xml = nullptr;
    EXPECT_EQ(node->get_xml(&xml), S_OK);
    return Text(xml);
}

LONG ChildCount(IXMLDOMNode* node)
{
    CComPtr<IXMLDOMNodeList> children;
    EXPECT_EQ(node->get_childNodes(&children), S_OK);
    // Starts at -1, so a call that sets nothing cannot pass for an empty list.
    LONG length = -1;
    children->get_length(&length);
    return length;
}

// The index counts the nodes the list shows. With an XML declaration in front, that is child 0 and
// the root is child 1.
CComPtr<IXMLDOMNode> Child(IXMLDOMNode* node, LONG index)
{
    CComPtr<IXMLDOMNodeList> children;
    node->get_childNodes(&children);
    CComPtr<IXMLDOMNode> child;
    children->get_item(index, &child);
    return child;
}

std::wstring Name(IXMLDOMNode* node)
{
    BSTR name = nullptr;
    node->get_nodeName(&name);
    return Text(name);
}

/// Elements nested `depth` deep around the text "x".
std::wstring Nested(int depth)
{
    std::wstring xml;
    for (int i = 0; i < depth; ++i)
        xml += L"<e>";
    xml += L"x";
    for (int i = 0; i < depth; ++i)
        xml += L"</e>";
    return xml;
}

// COM started on the test's thread, as the DOM's callers have it.
class DomTest : public ::testing::Test {
protected:
    // Accepts any success code, since COM answers S_FALSE on a thread where it is already started;
    // that call needs its CoUninitialize too.
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { CoUninitialize(); }
};

// A folder of its own under the test run's temporary folder, with Z: paths.
class DomFileTest : public DomTest {
protected:
    std::filesystem::path Local(const std::string& name) const
    {
        return std::filesystem::path(folder_.LinuxPath()) / name;
    }
    // Names the same file as Local, in the form the DOM takes.
    std::wstring WindowsPath(const std::string& name) const { return win32::FromLinuxPath(Local(name).string()); }
    void WriteFile(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads it. Binary mode keeps the bytes as given.
        std::ofstream(Local(name), std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& name) const
    {
        std::ifstream file(Local(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Reports only the flag; a test that cares about the HRESULT calls load itself.
    bool Load(IXMLDOMDocument* document, const std::string& name) const
    {
        Bstr path(WindowsPath(name));
        VARIANT_BOOL ok = VARIANT_TRUE;
        document->load(Path(path), &ok);
        return ok == VARIANT_TRUE;
    }

private:
    win32_testing::ScratchFolder folder_;
};

TEST_F(DomTest, BuildsATreeAndWritesItWithTheDeclarationAndNamespaces)
{
    CComPtr<IXMLDOMDocument> document = NewDocument();
    CComPtr<IXMLDOMProcessingInstruction> declaration;
    ASSERT_EQ(
        document->createProcessingInstruction(Bstr(L"xml"), Bstr(L"version=\"1.0\" encoding=\"utf-8\""), &declaration),
        S_OK);
    // Goes in before the root, as the declaration has to be the document's first node.
    ASSERT_EQ(document->appendChild(declaration, nullptr), S_OK);

    CComPtr<IXMLDOMElement> root;
    ASSERT_EQ(document->createElement(Bstr(L"root"), &root), S_OK);
    ASSERT_EQ(document->appendChild(root, nullptr), S_OK);

    VARIANT elementType;
    VariantInit(&elementType);
    elementType.vt = VT_I4;
    elementType.lVal = NODE_ELEMENT;
    CComPtr<IXMLDOMNode> child;
    // createNode takes the namespace that createElement has no argument for. Nothing in the tree
    // declares p, so the writer has to supply xmlns:p.
    ASSERT_EQ(document->createNode(elementType, Bstr(L"p:item"), Bstr(L"urn:p"), &child), S_OK);
    ASSERT_EQ(root->appendChild(child, nullptr), S_OK);

    CComPtr<IXMLDOMAttribute> attribute;
    ASSERT_EQ(document->createAttribute(Bstr(L"value"), &attribute), S_OK);
    // Holds every character that is escaped in an attribute: both angle brackets, quote,
    // ampersand, tab, line feed and carriage return.
    Bstr value(L"a><b \"q\" &\t\n\r");
    ASSERT_EQ(attribute->put_nodeValue(Path(value)), S_OK);
    CComPtr<IXMLDOMNamedNodeMap> attributes;
    ASSERT_EQ(child->get_attributes(&attributes), S_OK);
    ASSERT_EQ(attributes->setNamedItem(attribute, nullptr), S_OK);

    CComPtr<IXMLDOMCDATASection> cdata;
    ASSERT_EQ(document->createCDATASection(Bstr(L"x<y"), &cdata), S_OK);
    ASSERT_EQ(child->appendChild(cdata, nullptr), S_OK);

    CComPtr<IXMLDOMElement> text;
    document->createElement(Bstr(L"text"), &text);
    root->appendChild(text, nullptr);
    // In text only the greater-than sign and the carriage return need escaping here.
    ASSERT_EQ(text->put_text(Bstr(L"1 > 0\r")), S_OK);

    // Shows the line break after the declaration, and xmlns:p placed after the element's own
    // attribute.
    EXPECT_EQ(Xml(document),
              L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root><p:item "
              L"value=\"a&gt;&lt;b &quot;q&quot; &amp;&#9;&#10;&#13;\" xmlns:p=\"urn:p\"><![CDATA[x<y]]></p:item>"
              L"<text>1 &gt; 0&#13;</text></root>");

    // What was written reads back as the same tree.
    CComPtr<IXMLDOMDocument> copy = NewDocument();
    // The comparison holds only because tab, line feed and carriage return were written as
    // references; raw ones would come back changed.
    ASSERT_TRUE(LoadXml(copy, Xml(document)));
    EXPECT_EQ(Xml(copy), Xml(document));
    // Child 1 of the document is the root, after the declaration, and its first child is p:item.
    CComPtr<IXMLDOMNode> item = Child(Child(copy, 1), 0);
    BSTR uri = nullptr;
    item->get_namespaceURI(&uri);
    EXPECT_EQ(Text(uri), L"urn:p");
}

TEST_F(DomTest, ReadsNodeTypesNamesAndValues)
{
    CComPtr<IXMLDOMDocument> document = NewDocument();
    ASSERT_TRUE(LoadXml(document, L"<?xml version=\"1.0\"?><!--c--><a x=\"1\">t<![CDATA[d]]><?pi data?></a>"));
    // The declaration counts as a node, next to the comment and the root element.
    ASSERT_EQ(ChildCount(document), 3);
    // The node pointers are borrowed from the smart pointers below, which must live as long as the
    // table.
    struct Row {
        IXMLDOMNode* node;
        DOMNodeType type;
        const wchar_t* name;
        VARTYPE valueType;
        const wchar_t* value;
    };
    CComPtr<IXMLDOMNode> declaration = Child(document, 0), comment = Child(document, 1), a = Child(document, 2);
    CComPtr<IXMLDOMNode> text = Child(a, 0), cdata = Child(a, 1), pi = Child(a, 2);
    CComPtr<IXMLDOMNamedNodeMap> attributes;
    a->get_attributes(&attributes);
    CComPtr<IXMLDOMNode> x;
    attributes->get_item(0, &x);
    const Row rows[] = {
        {declaration, NODE_PROCESSING_INSTRUCTION, L"xml", VT_BSTR, L"version=\"1.0\""},
        {comment, NODE_COMMENT, L"#comment", VT_BSTR, L"c"},
        {a, NODE_ELEMENT, L"a", VT_NULL, nullptr},
        {x, NODE_ATTRIBUTE, L"x", VT_BSTR, L"1"},
        {text, NODE_TEXT, L"#text", VT_BSTR, L"t"},
        {cdata, NODE_CDATA_SECTION, L"#cdata-section", VT_BSTR, L"d"},
        {pi, NODE_PROCESSING_INSTRUCTION, L"pi", VT_BSTR, L"data"},
        {document, NODE_DOCUMENT, L"#document", VT_NULL, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.node);
        DOMNodeType type = NODE_INVALID;
        row.node->get_nodeType(&type);
        EXPECT_EQ(type, row.type);
        EXPECT_EQ(Name(row.node), row.name);
        VARIANT value;
        row.node->get_nodeValue(&value);
        EXPECT_EQ(value.vt, row.valueType);
        // Elements and documents have a null value, so there is no string to read for them.
        if (row.value) {
            EXPECT_EQ(std::wstring(value.bstrVal), row.value);
        }
        VariantClear(&value);
    }
    BSTR all = nullptr;
    a->get_text(&all);
    // An element's text joins its text and CDATA content, leaving out the processing instruction's
    // data and the attribute.
    EXPECT_EQ(Text(all), L"td");

    CComPtr<IXMLDOMNamedNodeMap> none;
    // Having no attributes is not an error: the call answers S_FALSE and a null map.
    EXPECT_EQ(text->get_attributes(&none), S_FALSE);
    EXPECT_FALSE(none);
    CComPtr<IXMLDOMNode> beyond;
    // There is one attribute, so index 1 is the first past the end.
    EXPECT_EQ(attributes->get_item(1, &beyond), S_FALSE);
    EXPECT_FALSE(beyond);
}

TEST_F(DomTest, WhiteSpaceOnlyTextIsHiddenUnlessPreservedButAlwaysWritten)
{
    const std::wstring xml = L"<a>\n <b/>\n <c> x </c>\n</a>";
    for (bool preserve : {false, true}) {
        SCOPED_TRACE(preserve);
        CComPtr<IXMLDOMDocument> document = NewDocument();
        document->put_preserveWhiteSpace(preserve ? VARIANT_TRUE : VARIANT_FALSE);
        ASSERT_TRUE(LoadXml(document, xml));
        CComPtr<IXMLDOMNode> a = Child(document, 0);
        // Preserved, the children are space, b, space, c, space; hidden, only b and c remain. That
        // puts c at index 3 or 1 below.
        EXPECT_EQ(ChildCount(a), preserve ? 5 : 2);
        EXPECT_EQ(ChildCount(Child(a, preserve ? 3 : 1)), 1) << "text with more than white space stays";
        // Hiding affects only what the child list shows; the text is still in the tree and is
        // written either way.
        EXPECT_EQ(Xml(document), xml);
    }
}

TEST_F(DomTest, AttributesKeepTheirDocumentAndInsertionOrder)
{
    CComPtr<IXMLDOMDocument> document = NewDocument();
    // The names are deliberately out of alphabetical order, so a sorted map would show up.
    ASSERT_TRUE(LoadXml(document, L"<a z=\"1\" b=\"2\" xmlns:q=\"urn:q\" q:m=\"3\"/>"));
    CComPtr<IXMLDOMNode> a = Child(document, 0);
    CComPtr<IXMLDOMNamedNodeMap> attributes;
    a->get_attributes(&attributes);
    CComPtr<IXMLDOMAttribute> added, replaced;
    document->createAttribute(Bstr(L"c"), &added);
    document->createAttribute(Bstr(L"z"), &replaced);
    // The temporary string lasts until the end of the full statement, so the borrowed VARIANT
    // stays valid for the call.
    replaced->put_nodeValue(Path(Bstr(L"4")));
    ASSERT_EQ(attributes->setNamedItem(added, nullptr), S_OK);
    // A second z takes the place of the first and keeps its position at the front, while the new c
    // goes to the end.
    ASSERT_EQ(attributes->setNamedItem(replaced, nullptr), S_OK);

    std::wstring names;
    LONG length = 0;
    attributes->get_length(&length);
    for (LONG i = 0; i < length; ++i) {
        CComPtr<IXMLDOMNode> item;
        attributes->get_item(i, &item);
        names += Name(item) + L" ";
    }
    EXPECT_EQ(names, L"z b xmlns:q q:m c ");
    // The attribute c never got a value and is written as an empty one.
    EXPECT_EQ(Xml(document), L"<a z=\"4\" b=\"2\" xmlns:q=\"urn:q\" q:m=\"3\" c=\"\"/>");
}

TEST_F(DomTest, RefusesDoctypesAndEntitiesAndIllFormedText)
{
    const win32_testing::ScratchFolder folder;
    const std::string secret = folder.LinuxPath() + "/secret.txt";
    const std::wstring secretFile = L"file://" + std::filesystem::path(secret).wstring();
    // The file really exists, so a refusal cannot come from its being missing.
    std::ofstream(secret) << "secret";
    // In order: an external DTD, an external entity, an internal entity, an undefined entity,
    // crossed tags, a lone surrogate, a forbidden control character and empty input.
    const std::wstring refused[] = {
        L"<!DOCTYPE a SYSTEM \"a.dtd\"><a/>",
        L"<!DOCTYPE a [<!ENTITY e SYSTEM \"" + secretFile + L"\">]><a>&e;</a>",
        L"<!DOCTYPE a [<!ENTITY e \"expanded\">]><a>&e;</a>",
        L"<a>&e;</a>",
        L"<a><b></a>",
        L"<a>\xD800</a>",
        L"<a>\x01</a>",
        L"",
    };
    for (const std::wstring& xml : refused) {
        // The narrowing only labels the failure message; characters outside ASCII may come out
        // wrong there.
        SCOPED_TRACE(std::string(xml.begin(), xml.end()));
        CComPtr<IXMLDOMDocument> document = NewDocument();
        EXPECT_FALSE(LoadXml(document, xml));
        EXPECT_EQ(ChildCount(document), 0) << "a failed load leaves the document empty";
    }
    CComPtr<IXMLDOMDocument> document = NewDocument();
    // Predefined entities and character references still work without a DOCTYPE. U+10348 also lies
    // beyond 16 bits, so it passes through a surrogate pair on its way back.
    ASSERT_TRUE(LoadXml(document, L"<a>&lt;&#x10348;&amp;</a>"));
    BSTR text = nullptr;
    document->get_text(&text);
    EXPECT_EQ(Text(text), L"<\U00010348&");
}

// Tests both sides of the limit on one document object, so it also shows that a refused load does
// not spoil the next one.
TEST_F(DomTest, RefusesElementsNestedPastTheDepthLimit)
{
    CComPtr<IXMLDOMDocument> document = NewDocument();
    EXPECT_FALSE(LoadXml(document, Nested(msxml::kMaxElementDepth + 1)));
    EXPECT_EQ(ChildCount(document), 0);
    // At the limit the document loads, and the walks over it work.
    const std::wstring atLimit = Nested(msxml::kMaxElementDepth);
    ASSERT_TRUE(LoadXml(document, atLimit));
    BSTR text = nullptr;
    document->get_text(&text);
    EXPECT_EQ(Text(text), L"x");
    EXPECT_EQ(Xml(document), atLimit);
}

TEST_F(DomTest, AppendChildRefusesForeignNodesAndASecondRoot)
{
    CComPtr<IXMLDOMDocument> document = NewDocument();
    CComPtr<IXMLDOMDocument> other = NewDocument();
    CComPtr<IXMLDOMElement> first, second, foreign;
    document->createElement(Bstr(L"a"), &first);
    document->createElement(Bstr(L"b"), &second);
    other->createElement(Bstr(L"c"), &foreign);
    EXPECT_EQ(document->appendChild(first, nullptr), S_OK);
    // The document already has a as its root element, and XML allows only one.
    EXPECT_TRUE(FAILED(document->appendChild(second, nullptr)));
    // The node c was made by the other document, so it cannot be placed in this tree.
    EXPECT_EQ(first->appendChild(foreign, nullptr), E_INVALIDARG);
    EXPECT_EQ(first->appendChild(nullptr, nullptr), E_INVALIDARG);
    CComPtr<IXMLDOMElement> bad;
    // An XML name cannot begin with a digit.
    EXPECT_TRUE(FAILED(document->createElement(Bstr(L"1a"), &bad)));
}

TEST_F(DomTest, TheClassTableMakesDocumentsAndTheyAnswerTheirInterfaces)
{
    const CLSID unknown = {0x12345678, 0x1234, 0x1234, {0, 1, 2, 3, 4, 5, 6, 7}};
    // A non-null start value proves that the failed creation sets the pointer to null.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(unknown, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument, &object), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    CComPtr<IUnknown> unknownInterface;
    EXPECT_EQ(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_ALL, IID_IUnknown,
                               reinterpret_cast<void**>(&unknownInterface)),
              S_OK);
    CComPtr<IXMLDOMNodeList> wrong;
    // A document is not a node list, so the query has to fail rather than hand out a wrong
    // pointer.
    EXPECT_EQ(unknownInterface->QueryInterface(&wrong), E_NOINTERFACE);
    CComPtr<IXMLDOMElement> element;
    CComPtr<IXMLDOMDocument> document;
    ASSERT_EQ(unknownInterface->QueryInterface(&document), S_OK);
    ASSERT_EQ(document->createElement(Bstr(L"a"), &element), S_OK);
    CComPtr<IXMLDOMNode> node;
    EXPECT_EQ(element->QueryInterface(&node), S_OK);
    // Asking for the base interface gives the same pointer as the plain upcast.
    EXPECT_EQ(static_cast<IXMLDOMNode*>(element), node.p);
}

TEST_F(DomFileTest, SavesInTheDeclaredEncodingAndLoadsItBack)
{
    CComPtr<IXMLDOMDocument> document = NewDocument();
    ASSERT_TRUE(LoadXml(document, L"<?xml version=\"1.0\" encoding=\"utf-8\"?><a b=\"\u00e9\">\u20ac</a>"));
    Bstr path(WindowsPath("out.xml"));
    ASSERT_EQ(document->save(Path(path)), S_OK);
    // The file holds UTF-8, with two bytes for the accented letter and three for the euro sign.
    // The line break after the declaration comes from the writer, since the loaded text had none.
    EXPECT_EQ(ReadFile("out.xml"), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a b=\"\xc3\xa9\">\xe2\x82\xac</a>");

    CComPtr<IXMLDOMDocument> loaded = NewDocument();
    ASSERT_TRUE(Load(loaded, "out.xml"));
    EXPECT_EQ(Xml(loaded), Xml(document));

    ASSERT_TRUE(LoadXml(document, L"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\u00e9</a>"));
    ASSERT_EQ(document->save(Path(path)), S_OK);
    // The same letter is now the single byte E9, so save follows the declaration in the document
    // and overwrites the earlier file.
    EXPECT_EQ(ReadFile("out.xml"), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a>\xe9</a>");
    CComPtr<IXMLDOMDocument> latin = NewDocument();
    ASSERT_TRUE(Load(latin, "out.xml"));
    BSTR text = nullptr;
    latin->get_text(&text);
    // Read as UTF-8, a lone E9 byte would be ill-formed, so the loader must have followed the
    // declared encoding.
    EXPECT_EQ(Text(text), L"\u00e9");
}

TEST_F(DomFileTest, LoadFailsForMissingIllFormedAndDoctypeFiles)
{
    WriteFile("broken.xml", "<a>");
    WriteFile("doctype.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"a.dtd\">\n<a/>");
    const std::wstring deep = Nested(msxml::kMaxElementDepth + 1);
    // The nested markup is plain ASCII, so narrowing each character loses nothing.
    WriteFile("deep.xml", std::string(deep.begin(), deep.end()));
    for (const char* name : {"missing.xml", "broken.xml", "doctype.xml", "deep.xml"}) {
        SCOPED_TRACE(name);
        CComPtr<IXMLDOMDocument> document = NewDocument();
        EXPECT_FALSE(Load(document, name));
    }
    CComPtr<IXMLDOMDocument> document = NewDocument();
    // Only paths on drive Z: map to Linux paths. Loading from another drive answers S_FALSE with a
    // false flag, while saving there returns a failure code.
    Bstr elsewhere(L"C:\\a.xml");
    VARIANT_BOOL ok = VARIANT_TRUE;
    EXPECT_EQ(document->load(Path(elsewhere), &ok), S_FALSE);
    EXPECT_EQ(ok, VARIANT_FALSE);
    EXPECT_TRUE(FAILED(document->save(Path(elsewhere))));
    // The folder was never created, and saving is expected to fail rather than create it.
    Bstr noFolder(WindowsPath("missing/out.xml"));
    EXPECT_TRUE(FAILED(document->save(Path(noFolder))));
}

TEST_F(DomFileTest, LoadsFilesWhosePathIsNotAscii)
{
    // The name starts with a two-byte UTF-8 letter. The test passes only if the path survives the
    // change to a wide Z: path and back to the same bytes.
    WriteFile("\xc3\xa4rger.xml", "<a/>");
    CComPtr<IXMLDOMDocument> document = NewDocument();
    EXPECT_TRUE(Load(document, "\xc3\xa4rger.xml"));
    EXPECT_EQ(Xml(document), L"<a/>");
}

} // namespace
