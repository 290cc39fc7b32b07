#pragma once

// Xerces-C start-up and the one hardened parser configuration that every parse
// of XML coming from outside (the language file, a presentation's stored XML,
// the DOM's documents) goes through.

#include <xercesc/dom/DOMLSParser.hpp>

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

struct ParserDeleter {
    void operator()(xercesc::DOMLSParser* parser) const { parser->release(); }
};
using ParserPtr = std::unique_ptr<xercesc::DOMLSParser, ParserDeleter>;

/// Sets namespaces on, validation off, and no DOCTYPE allowed: a document that
/// declares a DTD, whether to define entities or to load an external one, is a
/// fatal error, and nothing is fetched from outside. Callers set the rest
/// (comments, error handler).
void HardenParser(xercesc::DOMLSParser& parser);

/// A new parser with HardenParser's settings. Needs a live XercesScope.
ParserPtr CreateHardenedParser();

} // namespace msxml
