/*
 * Starts and stops Xerces under one process-wide mutex, and builds parsers that refuse a DOCTYPE
 * and stop at too deep a nesting. The depth limit is a parser filter: startElement counts up,
 * acceptNode counts down as an element closes, and the first element past the limit interrupts the
 * parse. The position found there stays readable until the next document resets it.
 */
#include <msxml/xerces.h>

#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <mutex>

namespace msxml {

namespace {

std::mutex& InitialisationMutex()
{
    // Built on first use, so a scope created during static initialisation elsewhere still finds a
    // working mutex.
    static std::mutex mutex;
    return mutex;
}

} // namespace

// Xerces counts these calls, so each scope must be matched by one destructor; the last one shuts
// the library down.
XercesScope::XercesScope()
{
    std::lock_guard<std::mutex> lock(InitialisationMutex());
    xercesc::XMLPlatformUtils::Initialize("en_US");
}

XercesScope::~XercesScope()
{
    std::lock_guard<std::mutex> lock(InitialisationMutex());
    xercesc::XMLPlatformUtils::Terminate();
}

HardenedParser::HardenedParser() : depth_(*this)
{
    using xercesc::XMLUni;
    xercesc::DOMConfiguration* config = getDomConfig();
    // A DOCTYPE is where DTDs, external entities and entity definitions start;
    // refusing it closes all three at once.
    config->setParameter(XMLUni::fgDOMDisallowDoctype, true);
    config->setParameter(XMLUni::fgXercesLoadExternalDTD, false);
    config->setParameter(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    config->setParameter(XMLUni::fgXercesLoadSchema, false);
    config->setParameter(XMLUni::fgDOMValidate, false);
    config->setParameter(XMLUni::fgXercesSchema, false);
    config->setParameter(XMLUni::fgXercesSchemaFullChecking, false);
    config->setParameter(XMLUni::fgDOMNamespaces, true);
    config->setParameter(XMLUni::fgDOMEntities, false);
    // The parsed document belongs to the caller and can outlive the parser; whoever calls parse
    // must release it.
    config->setParameter(XMLUni::fgXercesUserAdoptsDOMDocument, true);
    setFilter(&depth_);
}

void HardenedParser::startDocument()
{
    // An interrupted parse leaves the count above zero, so a reused parser has to start again from
    // nothing.
    depth_.Reset();
    setFilter(&depth_);
    DOMLSParserImpl::startDocument();
}

xercesc::DOMLSParserFilter::FilterAction HardenedParser::DepthLimit::acceptNode(xercesc::DOMNode*)
{
    --depth_;
    return FILTER_ACCEPT;
}

xercesc::DOMLSParserFilter::FilterAction HardenedParser::DepthLimit::startElement(xercesc::DOMElement*)
{
    // An element at exactly kMaxElementDepth passes; the next level is the first one refused.
    if (++depth_ <= kMaxElementDepth)
        return FILTER_ACCEPT;
    exceeded = true;
    // Taken while the scanner still stands at the offending element.
    if (const xercesc::Locator* locator = parser_.getScanner()->getLocator()) {
        line = locator->getLineNumber();
        column = locator->getColumnNumber();
    }
    return FILTER_INTERRUPT;
}

xercesc::DOMNodeFilter::ShowType HardenedParser::DepthLimit::getWhatToShow() const
{
    // Elements only: acceptNode then closes exactly what startElement opened.
    return xercesc::DOMNodeFilter::SHOW_ELEMENT;
}

void HardenedParser::DepthLimit::Reset()
{
    depth_ = 0;
    exceeded = false;
    line = 0;
    column = 0;
}

ParserPtr CreateHardenedParser()
{
    return ParserPtr(new HardenedParser());
}

} // namespace msxml
