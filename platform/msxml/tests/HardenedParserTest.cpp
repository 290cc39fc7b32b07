#include <msxml/xerces.h>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMLSException.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

std::string Nested(int depth)
{
    std::string xml;
    for (int i = 0; i < depth; ++i)
        xml += "<e>";
    for (int i = 0; i < depth; ++i)
        xml += "</e>";
    return xml;
}

// Whether the parser made a document of the text; a refusal by the depth
// limit must show as such.
bool Parses(msxml::HardenedParser& parser, const std::string& xml)
{
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), u"test");
    xercesc::Wrapper4InputSource input(&source, false);
    try {
        xercesc::DOMDocument* document = parser.parse(&input);
        EXPECT_FALSE(parser.DepthExceeded());
        if (!document)
            return false;
        document->release();
        return true;
    } catch (const xercesc::DOMLSException&) {
        EXPECT_TRUE(parser.DepthExceeded());
        return false;
    }
}

TEST(HardenedParserTest, DepthLimitHoldsForEachParseOfOneParser)
{
    const msxml::XercesScope xerces;
    const msxml::ParserPtr parser = msxml::CreateHardenedParser();
    const std::string tooDeep = Nested(msxml::kMaxElementDepth + 1);
    const std::string atLimit = Nested(msxml::kMaxElementDepth);
    // A refused parse leaves its count behind; the next document starts afresh.
    EXPECT_FALSE(Parses(*parser, tooDeep));
    EXPECT_EQ(parser->ExceededLine(), 1u);
    EXPECT_GT(parser->ExceededColumn(), 0u);
    EXPECT_TRUE(Parses(*parser, atLimit));
    EXPECT_FALSE(Parses(*parser, tooDeep));
    EXPECT_TRUE(Parses(*parser, atLimit));
    // Many siblings at the limit, empty ones among them: every closed element is counted off again.
    std::string siblings = "<r>";
    for (int i = 0; i < 1000; ++i)
        siblings += Nested(msxml::kMaxElementDepth - 1) + "<empty/>";
    EXPECT_TRUE(Parses(*parser, siblings + "</r>"));
    // A caller's abort() takes the filter slot; the limit comes back with the next document.
    parser->abort();
    EXPECT_FALSE(Parses(*parser, tooDeep));
}

TEST(HardenedParserTest, ParsersOnSeveralThreadsKeepTheirOwnCount)
{
    const msxml::XercesScope xerces;
    const std::string tooDeep = Nested(msxml::kMaxElementDepth + 1);
    const std::string atLimit = Nested(msxml::kMaxElementDepth);
    std::vector<std::thread> threads;
    std::vector<int> wrong(8, 0);
    for (std::size_t t = 0; t < wrong.size(); ++t) {
        threads.emplace_back([&, t] {
            const msxml::ParserPtr parser = msxml::CreateHardenedParser();
            for (int i = 0; i < 50; ++i) {
                const bool deep = (i + t) % 2 == 0;
                if (Parses(*parser, deep ? tooDeep : atLimit) == deep)
                    ++wrong[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t t = 0; t < wrong.size(); ++t)
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

} // namespace
