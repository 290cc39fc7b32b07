#pragma once

// Xerces-C start-up and the one hardened parser that every parse of XML coming
// from outside (the language file, a presentation's stored XML, the DOM's
// documents, the parts of a .pptx package) goes through.

#include <xercesc/dom/DOMLSParserFilter.hpp>
#include <xercesc/parsers/DOMLSParserImpl.hpp>

#include <memory>

namespace msxml {

/// Keeps Xerces-C initialised (locale "en_US" for its messages) while it lives.
/// Xerces counts initialisations but not atomically; the scopes serialise them,
/// so readers on several threads can start and end their own.
class XercesScope {
public:
    XercesScope();
    ~XercesScope();
    XercesScope(const XercesScope&) = delete;
    XercesScope& operator=(const XercesScope&) = delete;
};

/// How deep elements may nest in XML from outside, the root counting as 1. The
/// walks over parsed trees recurse, so a deeper document would overflow the
/// stack there; the parser refuses it while building the tree.
constexpr int kMaxElementDepth = 256;

/// Namespaces on, validation off, and no DOCTYPE allowed: a document that
/// declares a DTD, whether to define entities or to load an external one, is a
/// fatal error, and nothing is fetched from outside. Elements nesting deeper
/// than kMaxElementDepth interrupt the parse: parse() throws DOMLSException and
/// DepthExceeded() tells it apart from other failures. Callers set the rest
/// (comments, error handler).
///
/// The depth count is the parser's own and starts again with each document, so
/// parsers on different threads share nothing; one parser, like any Xerces
/// parser, is used by one thread at a time. The parser's filter slot holds the
/// depth limit: it is installed again at every document, whatever setFilter or
/// abort() left there.
class HardenedParser : public xercesc::DOMLSParserImpl {
public:
    HardenedParser();
    HardenedParser(const HardenedParser&) = delete;
    HardenedParser& operator=(const HardenedParser&) = delete;

    /// Whether the last parse was stopped by the depth limit.
    bool DepthExceeded() const { return depth_.exceeded; }
    /// Where in the input the limit was passed (1-based; 0 when it was not).
    XMLFileLoc ExceededLine() const { return depth_.line; }
    XMLFileLoc ExceededColumn() const { return depth_.column; }

    void startDocument() override;

private:
    // Counts open elements while the tree is built: startElement opens one,
    // acceptNode (shown elements only) closes it.
    class DepthLimit final : public xercesc::DOMLSParserFilter {
    public:
        explicit DepthLimit(const HardenedParser& parser) : parser_(parser) {}
        FilterAction acceptNode(xercesc::DOMNode*) override;
        FilterAction startElement(xercesc::DOMElement*) override;
        xercesc::DOMNodeFilter::ShowType getWhatToShow() const override;
        void Reset();

        bool exceeded = false;
        XMLFileLoc line = 0;
        XMLFileLoc column = 0;

    private:
        const HardenedParser& parser_;
        int depth_ = 0;
    };

    DepthLimit depth_;
};

struct ParserDeleter {
    void operator()(xercesc::DOMLSParser* parser) const { parser->release(); }
};
using ParserPtr = std::unique_ptr<HardenedParser, ParserDeleter>;

/// A new HardenedParser on the heap. Needs a live XercesScope.
ParserPtr CreateHardenedParser();

} // namespace msxml
