#include <msxml/xsd_input.h>

#include <msxml/xerces.h>
#include <msxml/xmlch.h>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMLSException.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <xsd/cxx/tree/error-handler.hxx>
#include <xsd/cxx/tree/exceptions.hxx>
#include <xsd/cxx/xml/dom/bits/error-handler-proxy.hxx>
#include <xsd/cxx/xml/sax/std-input-source.hxx>

#include <string>

namespace msxml {

namespace {

[[noreturn]] void ThrowParsing(const std::wstring& systemId, XMLFileLoc line, XMLFileLoc column,
                               const std::wstring& message)
{
    xsd::cxx::tree::diagnostics<wchar_t> diagnostics;
    diagnostics.push_back(
        xsd::cxx::tree::error<wchar_t>(xsd::cxx::tree::severity::error, systemId, line, column, message));
    throw xsd::cxx::tree::parsing<wchar_t>(diagnostics);
}

} // namespace

xsd::cxx::xml::dom::unique_ptr<xercesc::DOMDocument> ParseForBindings(std::istream& input, const std::wstring& systemId)
{
    using xercesc::XMLUni;
    ParserPtr parser = CreateHardenedParser();
    xercesc::DOMConfiguration* config = parser->getDomConfig();
    config->setParameter(XMLUni::fgDOMComments, false);
    config->setParameter(XMLUni::fgDOMDatatypeNormalization, true);
    config->setParameter(XMLUni::fgDOMElementContentWhitespace, false);

    xsd::cxx::tree::error_handler<wchar_t> errors;
    xsd::cxx::xml::dom::bits::error_handler_proxy<wchar_t> proxy(errors);
    config->setParameter(XMLUni::fgDOMErrorHandler, &proxy);

    xsd::cxx::xml::sax::std_input_source source(input, systemId);
    xercesc::Wrapper4InputSource wrapped(&source, false);
    xsd::cxx::xml::dom::unique_ptr<xercesc::DOMDocument> document;
    // Xerces also throws DOMException (a declaration naming an XML version it
    // does not know) and XMLException (input it cannot transcode) from parse();
    // both are the document's fault, so they are parse errors like the others.
    try {
        document.reset(parser->parse(&wrapped));
    } catch (const xercesc::DOMLSException&) {
        // The proxy has recorded the cause, unless the depth limit stopped the parse.
        if (parser->DepthExceeded())
            ThrowParsing(systemId, parser->ExceededLine(), parser->ExceededColumn(),
                         L"elements nest deeper than " + std::to_wstring(kMaxElementDepth) + L" levels");
    } catch (const xercesc::DOMException& error) {
        ThrowParsing(systemId, 0, 0, FromXml(error.getMessage()));
    } catch (const xercesc::XMLException& error) {
        ThrowParsing(systemId, 0, 0, FromXml(error.getMessage()));
    }
    errors.throw_if_failed<xsd::cxx::tree::parsing<wchar_t>>();
    // Input the parser gives up on without an error (a declaration cut off by
    // a lone surrogate) leaves a document without a root.
    if (!document || !document->getDocumentElement())
        ThrowParsing(systemId, 0, 0, L"no root element");
    return document;
}

} // namespace msxml
