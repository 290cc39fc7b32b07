/*
 * Runs the document model against the real DOM and real files: each test writes XML into its own
 * folder, loads it, often edits the tree, saves it and compares bytes or trees. The fixture starts
 * COM before a test and ends it afterwards, which Load and Save need. Trees are compared through
 * Dump, and failures through the message that MessageOf extracts. The last test leaves the fixture
 * out to see what happens without COM.
 */
#include <xmldoc/XmlAttributeMap.h>
#include <xmldoc/XmlCDataSection.h>
#include <xmldoc/XmlDocument.h>
#include <xmldoc/XmlException.h>
#include <xmldoc/XmlNode.h>

#include <com/combase.h>

#include <win32/path.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

using xmldoc::CXmlDocument;
using xmldoc::CXmlNode;

// The whole tree as text, to compare trees.
std::wstring Dump(const CXmlNode& node)
{
    std::wstring out = L"(" + node.GetName() + L" ns=" + node.GetNamespaceUri();
    const auto attributes = node.GetAttributes();
    for (std::size_t i = 0; i < attributes->GetCount(); ++i) {
        const auto& a = attributes->GetAttribute(i);
        out += L" @" + a.name + L"=" + a.value + L"{" + a.namespaceUri + L"}";
    }
    out += L" text=[" + node.GetText() + L"]";
    // An empty section prints as cdata=[] and a missing one prints nothing, so the two compare as
    // different.
    if (node.GetCDataSection())
        out += L" cdata=[" + node.GetCDataSection()->GetText() + L"]";
    for (unsigned i = 0; i < node.GetChildCount(); ++i)
        out += L" " + Dump(*node.GetChild(i));
    return out + L")";
}

// Runs the call and returns the CXmlException's message, or a marker that matches none of the
// expected messages. Other exception types pass through and fail the test.
std::wstring MessageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const xmldoc::CXmlException& error) {
        return error.GetMessage();
    }
    return L"(nothing thrown)";
}

// COM started on the test's thread, and a folder of the test's own.
class XmlDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        const char* tmp = std::getenv("TMPDIR");
        // The test's name is part of the path, so tests of this fixture do not share files.
        folder_ = std::filesystem::path(tmp ? tmp : "/tmp") /
                  ("xmldoc-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, so that no test reads stale files.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder_);
        // By now the test body has returned and its documents are gone; the fixture holds no COM
        // object that would outlive this call.
        CoUninitialize();
    }

    // The tests use the folder by its Linux path, while Load and Save are given the Windows form.
    std::wstring PathOf(const std::string& name) const { return win32::FromLinuxPath((folder_ / name).string()); }
    std::wstring Write(const std::string& name, const std::string& content) const
    {
        // Binary mode keeps the bytes exact. The temporary stream is closed at the end of the
        // statement, so the file is complete before its path is returned.
        std::ofstream(folder_ / name, std::ios::binary) << content;
        return PathOf(name);
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream file(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // A failed load is recorded but does not stop the test; the document then has no root and
    // GetRoot throws.
    boost::shared_ptr<CXmlDocument> LoadFile(const std::string& name, bool preserve = false) const
    {
        auto document = CXmlDocument::Create(preserve);
        EXPECT_TRUE(document->Load(PathOf(name)));
        return document;
    }

    std::filesystem::path folder_;
};

TEST_F(XmlDocumentTest, SavesOneTagPerLineAndLoadsBackTheSameTree)
{
    // Saving needs a tree; the model makes one only by loading.
    const auto document = CXmlDocument::Create(false);
    ASSERT_TRUE(document->Load(Write("in.xml", "<narrations/>")));
    const auto root = document->GetRoot();
    auto entry = root->AddChild(boost::make_shared<CXmlNode>(L"narration"));
    // The ">" in the value is expected to be escaped as &gt; in the file.
    entry->GetAttributes()->SetAttribute(L"path", L"Z:\\media\\a > b.mkv", L"");
    entry->GetAttributes()->SetAttribute(L"kind", L"video", L"");
    auto file = entry->AddChild(boost::make_shared<CXmlNode>(L"cacheFile"));
    file->GetAttributes()->SetAttribute(L"path", L"thumbs\\1.blob", L"");
    root->AddChild(boost::make_shared<CXmlNode>(L"note"))->SetText(L"a & b\n\tc\u00e9");
    // The section contains "><" itself, which must come back without a line feed inside it.
    root->AddChild(boost::make_shared<CXmlNode>(L"data"))->AddCDataSection(L"<raw><data>");

    document->Save(PathOf("out.xml"));
    EXPECT_EQ(Read("out.xml"), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                               "<narrations>\n"
                               "<narration path=\"Z:\\media\\a &gt; b.mkv\" kind=\"video\">\n"
                               "<cacheFile path=\"thumbs\\1.blob\"/>\n"
                               "</narration>\n"
                               "<note>a &amp; b\n\tc\xc3\xa9</note>\n"
                               "<data>\n<![CDATA[<raw><data>]]>\n</data>\n"
                               "</narrations>");

    // The added line feeds must not turn into text in either mode. With white space preserved,
    // <data> has three child nodes, a line feed on each side of the section, so ReadElement
    // ignores both texts.
    for (bool preserve : {false, true}) {
        SCOPED_TRACE(preserve);
        EXPECT_EQ(Dump(*LoadFile("out.xml", preserve)->GetRoot()), Dump(*root));
    }
}

TEST_F(XmlDocumentTest, KeepsNamespacesThroughSaveAndLoad)
{
    const auto document = CXmlDocument::Create(false);
    ASSERT_TRUE(document->Load(Write("in.xml", "<root/>")));
    const auto root = document->GetRoot();
    root->SetNamespaceUri(L"urn:cache");
    auto item = root->AddChild(boost::make_shared<CXmlNode>(L"p:item"));
    item->SetNamespaceUri(L"urn:p");
    item->GetAttributes()->SetAttribute(L"x:kind", L"video", L"urn:x");
    // This child has no namespace under a parent that sets a default one, so the output needs
    // xmlns="" to keep it from inheriting urn:cache.
    root->AddChild(boost::make_shared<CXmlNode>(L"plain"));
    document->Save(PathOf("out.xml"));
    EXPECT_EQ(Read("out.xml"), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                               "<root xmlns=\"urn:cache\">\n"
                               "<p:item x:kind=\"video\" xmlns:p=\"urn:p\" xmlns:x=\"urn:x\"/>\n"
                               "<plain xmlns=\"\"/>\n"
                               "</root>");

    // The declarations come back as attributes of their own namespace, and
    // writing them again changes nothing.
    const auto loaded = LoadFile("out.xml");
    const auto loadedItem = loaded->GetRoot()->GetChild(0);
    EXPECT_EQ(loaded->GetRoot()->GetNamespaceUri(), L"urn:cache");
    EXPECT_EQ(loadedItem->GetName(), L"p:item");
    EXPECT_EQ(loadedItem->GetNamespaceUri(), L"urn:p");
    EXPECT_EQ(loaded->GetRoot()->GetChild(1)->GetNamespaceUri(), L"");
    std::wstring value;
    // GetValue takes the qualified name, so the declaration is found as "xmlns:p".
    ASSERT_TRUE(loadedItem->GetAttributes()->GetValue(L"xmlns:p", value));
    EXPECT_EQ(value, L"urn:p");
    loaded->Save(PathOf("again.xml"));
    EXPECT_EQ(Read("again.xml"), Read("out.xml"));
}

TEST_F(XmlDocumentTest, LeavesOutCommentsProcessingInstructionsAndControlCharacters)
{
    Write("in.xml", "<?xml version=\"1.0\"?>\n<!-- about -->\n<a k=\"v&#x9;&#xA;&#xD;\">"
                    "<?pi x?><b>t<!-- c -->u</b></a>");
    const auto document = LoadFile("in.xml");
    // The comment leaves two text nodes, "t" and "u", and the second SetText replaces the first.
    EXPECT_EQ(document->GetRoot()->GetChild(0)->GetText(), L"u") << "the comment splits the text";
    const auto root = document->GetRoot();
    // The null is appended as a character of its own; inside a literal it would end the string at
    // that point.
    root->GetChild(0)->SetText(std::wstring(L"x") + L'\0' + L"\v\x1b" + L"y\t\n\r");
    root->GetAttributes()->SetAttribute(L"k", std::wstring(L"v") + L'\0' + L"\x01\t\n\r", L"");
    document->Save(PathOf("out.xml"));
    // In the attribute, tab, line feed and carriage return must be character references, because a
    // parser turns literal ones into spaces. In text only the carriage return needs it, since a
    // literal one would be read as a line feed.
    EXPECT_EQ(Read("out.xml"), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                               "<a k=\"v&#9;&#10;&#13;\">\n"
                               "<b>xy\t\n&#13;</b>\n"
                               "</a>");
    const auto reloaded = LoadFile("out.xml");
    std::wstring value;
    EXPECT_TRUE(reloaded->GetRoot()->GetAttributes()->GetValue(L"k", value));
    EXPECT_EQ(value, L"v\t\n\r");
    EXPECT_EQ(reloaded->GetRoot()->GetChild(0)->GetText(), L"xy\t\n\r");
}

TEST_F(XmlDocumentTest, AnUnpairedSurrogateIsDroppedOnSave)
{
    Write("in.xml", "<a/>");
    const auto document = LoadFile("in.xml");
    // The unit 0xD800 is followed by "b" and so has no partner, while the pair behind it is valid
    // and must survive the same clean-up.
    document->GetRoot()->SetText(std::wstring(L"a") + static_cast<wchar_t>(0xD800) + L"b\U0001F600");
    document->Save(PathOf("out.xml"));
    EXPECT_EQ(LoadFile("out.xml")->GetRoot()->GetText(), L"ab\U0001F600");
}

TEST_F(XmlDocumentTest, ReadsTextByTheWhiteSpaceSetting)
{
    Write("in.xml", "<a>\n  <b>  spaced  </b>\n  <c>first<d/>last</c>\n</a>");
    // The temporary document is destroyed at the end of this statement; the shared pointer keeps
    // the root and its children alive.
    const auto plain = LoadFile("in.xml", false)->GetRoot();
    const auto preserved = LoadFile("in.xml", true)->GetRoot();
    EXPECT_EQ(plain->GetText(), L"");
    // The root has five child nodes here, three of them white space, so none counts as its text.
    EXPECT_EQ(preserved->GetText(), L"");
    EXPECT_EQ(plain->GetChild(0)->GetText(), L"  spaced  ");
    // A lone text node is kept with its spaces in both modes.
    EXPECT_EQ(preserved->GetChild(0)->GetText(), L"  spaced  ");
    EXPECT_EQ(plain->GetChild(1)->GetText(), L"last") << "the last text node wins";
    EXPECT_EQ(preserved->GetChild(1)->GetText(), L"") << "text beside elements is not the element's";
}

TEST_F(XmlDocumentTest, AnElementWithTextAndChildrenKeepsBoth)
{
    Write("in.xml", "<a>first<b/>last</a>");
    const auto document = LoadFile("in.xml");
    document->Save(PathOf("out.xml"));
    // "first" was already replaced during loading. Saving puts children before text, so "last"
    // follows <b/>, and no line feed is added because the tag is not followed by another one.
    EXPECT_EQ(Read("out.xml"), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>\n<b/>last</a>");
    EXPECT_EQ(document->GetRoot()->GetChildCount(), 1u);
    EXPECT_EQ(Dump(*LoadFile("out.xml")->GetRoot()), Dump(*document->GetRoot()));
}

TEST_F(XmlDocumentTest, LoadFailuresAndMisuse)
{
    const auto missing = CXmlDocument::Create(false);
    // A missing file is reported by the return value, not by an exception.
    EXPECT_FALSE(missing->Load(PathOf("missing.xml")));
    EXPECT_FALSE(missing->HasRoot());
    EXPECT_EQ(MessageOf([&] { missing->GetRoot(); }), L"Root node doesn't exist");

    // The first text is not well-formed. The other three declare a DTD: an external subset, an
    // external entity and an internal entity. All are expected to give false and leave no root.
    const char* refused[] = {
        "<a>",
        "<!DOCTYPE a SYSTEM \"a.dtd\"><a/>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>",
    };
    for (const char* xml : refused) {
        SCOPED_TRACE(xml);
        const auto document = CXmlDocument::Create(false);
        EXPECT_FALSE(document->Load(Write("refused.xml", xml)));
        EXPECT_FALSE(document->HasRoot());
    }

    Write("once.xml", "<a/>");
    const auto twice = LoadFile("once.xml");
    // The file fails to load before the existing root is considered, so this returns false where
    // the next call throws.
    EXPECT_FALSE(twice->Load(PathOf("missing.xml")));
    EXPECT_EQ(MessageOf([&] { twice->Load(PathOf("once.xml")); }), L"Root node already exists");

    const auto cdata = CXmlDocument::Create(false);
    Write("cdata.xml", "<a><b><![CDATA[one]]><![CDATA[two]]></b></a>");
    // The exception comes from the node's AddCDataSection deep inside ReadElement, before the
    // document has stored a root.
    EXPECT_EQ(MessageOf([&] { cdata->Load(PathOf("cdata.xml")); }), L"Only one CDATA node is supported");
    EXPECT_FALSE(cdata->HasRoot()) << "a load that throws leaves no root";
}

TEST_F(XmlDocumentTest, SaveFailuresThrowAndLeaveTheFileAlone)
{
    Write("in.xml", "<a/>");
    const auto document = LoadFile("in.xml");
    EXPECT_EQ(MessageOf([&] { document->Save(L"C:\\elsewhere\\out.xml"); }), L"Failed HRESULT: 0x80070003");
    // Without a root there is no document to write.
    EXPECT_EQ(MessageOf([&] { CXmlDocument::Create(false)->Save(PathOf("empty.xml")); }), L"Failed to reformat xml");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "empty.xml"));

    // CXmlNode accepts any name; the spaces are refused only when the tree is turned into DOM
    // elements.
    document->GetRoot()->AddChild(boost::make_shared<CXmlNode>(L"not a name"));
    EXPECT_EQ(MessageOf([&] { document->Save(PathOf("in.xml")); }), L"Failed HRESULT: 0x80070057");
    // The failed save targeted the very file that was loaded, and its content is still intact.
    EXPECT_EQ(Read("in.xml"), "<a/>");
}

// Uses no fixture, so COM is not started on this thread. Create works because it makes no DOM;
// Load needs one first and throws before it looks at the path, rather than returning false.
TEST(XmlDocumentWithoutComTest, TheDomCannotBeCreated)
{
    const auto document = CXmlDocument::Create(false);
    EXPECT_EQ(MessageOf([&] { document->Load(L"Z:\\tmp\\a.xml"); }), L"Failed HRESULT: 0x800401f0");
}

} // namespace
