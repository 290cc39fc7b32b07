#include <msxml/xerces.h>

#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <mutex>

namespace msxml {

namespace {

std::mutex& InitialisationMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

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

void HardenParser(xercesc::DOMLSParser& parser)
{
    using xercesc::XMLUni;
    xercesc::DOMConfiguration* config = parser.getDomConfig();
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
    config->setParameter(XMLUni::fgXercesUserAdoptsDOMDocument, true);
}

ParserPtr CreateHardenedParser()
{
    static const XMLCh ls[] = {xercesc::chLatin_L, xercesc::chLatin_S, xercesc::chNull};
    xercesc::DOMImplementation* implementation = xercesc::DOMImplementationRegistry::getDOMImplementation(ls);
    ParserPtr parser(implementation->createLSParser(xercesc::DOMImplementationLS::MODE_SYNCHRONOUS, nullptr));
    HardenParser(*parser);
    return parser;
}

} // namespace msxml
