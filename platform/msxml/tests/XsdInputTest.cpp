/*
 * Feeds in-memory byte streams to msxml::ParseForBindings and checks both outcomes: input that
 * yields no usable document must surface as the bindings' parsing exception, and a well-formed one
 * must come back with its root element.
 */
#include <msxml/xerces.h>
#include <msxml/xsd_input.h>

#include <xsd/cxx/tree/exceptions.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The UTF-16LE text of `ascii`, each character one unit.
std::string Utf16(const std::string& ascii)
{
    std::string bytes;
    for (const char c : ascii) {
        bytes += c;
        // Low byte first, so '<' becomes 3C 00; no byte order mark is written.
        bytes += '\0';
    }
    return bytes;
}

TEST(XsdInputTest, InputTheParserCannotTakeIsAParseError)
{
    struct SCase {
        const char* why;
        std::string bytes;
    };
    // The surrogate D800 is the bytes 00 D8; without the explicit length of 2, its leading zero
    // would end the string at once.
    const SCase cases[] = {
        {"an XML version Xerces does not know throws DOMException from the parse",
         "<?xml version=\"1.2\"?><presentation/>"},
        {"a lone surrogate in a UTF-16 declaration leaves no root and no error",
         Utf16("<?xml version=\"") + std::string("\x00\xD8", 2) + Utf16("\"")},
    };
    const msxml::XercesScope xerces;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.why);
        std::istringstream input(c.bytes);
        EXPECT_THROW(msxml::ParseForBindings(input, L"input.xml"), xsd::cxx::tree::parsing<wchar_t>);
    }
}

TEST(XsdInputTest, AWellFormedDocumentHasItsRoot)
{
    // Declared before the document, so the document is destroyed first, while this scope still
    // exists.
    const msxml::XercesScope xerces;
    std::istringstream input("<?xml version=\"1.0\"?><presentation/>");
    const auto document = msxml::ParseForBindings(input, L"input.xml");
    ASSERT_NE(document->getDocumentElement(), nullptr);
}

} // namespace
