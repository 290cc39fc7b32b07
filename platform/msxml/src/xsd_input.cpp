#include <msxml/xsd_input.h>

#include <msxml/xerces.h>

#include <xercesc/dom/DOMLSException.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <xsd/cxx/tree/error-handler.hxx>
#include <xsd/cxx/tree/exceptions.hxx>
#include <xsd/cxx/xml/dom/bits/error-handler-proxy.hxx>
#include <xsd/cxx/xml/sax/std-input-source.hxx>

#include <string>

namespace msxml {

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
    try {
        document.reset(parser->parse(&wrapped));
    } catch (const xercesc::DOMLSException&) {
        // The proxy has recorded the cause, unless the depth limit stopped the parse.
        if (parser->DepthExceeded()) {
            xsd::cxx::tree::diagnostics<wchar_t> diagnostics;
            diagnostics.push_back(xsd::cxx::tree::error<wchar_t>(
                xsd::cxx::tree::severity::error, systemId, parser->ExceededLine(), parser->ExceededColumn(),
                L"elements nest deeper than " + std::to_wstring(kMaxElementDepth) + L" levels"));
            throw xsd::cxx::tree::parsing<wchar_t>(diagnostics);
        }
    }
    errors.throw_if_failed<xsd::cxx::tree::parsing<wchar_t>>();
    if (!document)
        throw xsd::cxx::tree::parsing<wchar_t>();
    return document;
}

} // namespace msxml
