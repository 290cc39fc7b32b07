#include <xmldoc/XmlAttributeMap.h>
#include <xmldoc/XmlCDataSection.h>
#include <xmldoc/XmlException.h>
#include <xmldoc/XmlNode.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using xmldoc::CXmlAttributeMap;
using xmldoc::CXmlNode;

TEST(XmlAttributeMapTest, LookupIgnoresNamespacesAndUpdatesKeepTheirPlace)
{
    CXmlAttributeMap map;
    map.SetAttribute(L"a", L"1", L"");
    map.SetAttribute(L"b", L"2", L"urn:x");
    map.SetAttribute(L"b", L"3", L"urn:y");
    map.SetAttribute(L"a", L"4", L"");
    map.SetAttribute(L"c", L"5", L"");

    ASSERT_EQ(map.GetCount(), 4u);
    const wchar_t* expected[][3] = {
        {L"a", L"4", L""}, {L"b", L"2", L"urn:x"}, {L"b", L"3", L"urn:y"}, {L"c", L"5", L""}};
    for (std::size_t i = 0; i < map.GetCount(); ++i) {
        EXPECT_EQ(map.GetAttribute(i).name, expected[i][0]);
        EXPECT_EQ(map.GetAttribute(i).value, expected[i][1]);
        EXPECT_EQ(map.GetAttribute(i).namespaceUri, expected[i][2]);
    }

    std::wstring value = L"untouched";
    EXPECT_TRUE(map.GetValue(L"b", value));
    EXPECT_EQ(value, L"2");
    value = L"untouched";
    EXPECT_FALSE(map.GetValue(L"B", value));
    EXPECT_EQ(value, L"untouched");
}

TEST(XmlNodeTest, RemoveChildRemovesThatVeryNode)
{
    CXmlNode parent(L"parent");
    auto first = parent.AddChild(boost::make_shared<CXmlNode>(L"same"));
    auto second = parent.AddChild(boost::make_shared<CXmlNode>(L"same"));
    auto third = parent.AddChild(boost::make_shared<CXmlNode>(L"other"));

    parent.RemoveChild(boost::make_shared<CXmlNode>(L"same"));
    EXPECT_EQ(parent.GetChildCount(), 3u) << "a node that is no child changes nothing";

    parent.RemoveChild(second);
    ASSERT_EQ(parent.GetChildCount(), 2u);
    EXPECT_EQ(parent.GetChild(0), first);
    EXPECT_EQ(parent.GetChild(1), third);
    EXPECT_THROW(parent.GetChild(2), std::out_of_range);
}

TEST(XmlNodeTest, HoldsOneCDataSectionAtMost)
{
    CXmlNode node(L"node");
    EXPECT_FALSE(node.GetCDataSection());
    auto cdata = node.AddCDataSection(L"first");
    EXPECT_EQ(node.GetCDataSection(), cdata);
    try {
        node.AddCDataSection(L"second");
        FAIL() << "a second CDATA section was added";
    } catch (const xmldoc::CXmlException& error) {
        EXPECT_EQ(error.GetMessage(), L"Only one CDATA node is supported");
    }
    EXPECT_EQ(node.GetCDataSection()->GetText(), L"first");
    EXPECT_EQ(node.GetAttributes(), node.GetAttributes()) << "the node's own map, not a copy";
}

} // namespace
