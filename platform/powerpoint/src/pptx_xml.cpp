/*
 * Moves the parts of a presentation package between a zip archive and XML trees. On reading,
 * CZipReader checks the entry names and hands out bytes, ParsePart turns them into a document, and
 * the child and attribute helpers walk it while looking through markup-compatibility alternatives.
 * On saving, WritePart produces the bytes and WriteEntries puts them into the archive.
 * ResolveTarget and RelativeTarget convert between relationship targets and entry names, which
 * have no leading slash. Problems that the checks here detect leave through Fail as an
 * SPackageError.
 */
#include "pptx_xml.h"

#include <msxml/serialise.h>
#include <msxml/xerces.h>

#include <win32/text.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <zip.h>

#include <cwchar>

namespace ppt::pptx {

// Must not return: callers go straight on to use a handle or index that they have just tested,
// relying on the throw to stop them.
void Fail(const std::wstring& message, HRESULT code)
{
    throw SPackageError{message, code};
}

std::wstring Wide(const std::string& text)
{
    return win32::Utf8ToWide(text);
}

std::wstring PartLabel(const std::string& entry)
{
    return L"\"/" + Wide(entry) + L"\"";
}

namespace {

// Keeps the first error only, since later ones are often just its consequences. ParsePart installs
// it on the parser and reads the fields after the parse.
class CFirstError final : public xercesc::DOMErrorHandler {
public:
    bool handleError(const xercesc::DOMError& error) override
    {
        // True tells the parser to go on, so a warning neither stops the parse nor makes the part
        // count as malformed.
        if (error.getSeverity() == xercesc::DOMError::DOM_SEVERITY_WARNING)
            return true;
        // An empty message doubles as the mark that nothing has been recorded yet.
        if (message.empty()) {
            message = msxml::FromXml(error.getMessage());
            line = error.getLocation() ? error.getLocation()->getLineNumber() : 0;
        }
        return false;
    }

    std::wstring message;
    XMLFileLoc line = 0;
};

// Follows the character range of XML 1.0: below 0x20 just tab, line feed and carriage return pass,
// so NUL and 0x1F are refused.
bool Carriable(wchar_t c)
{
    const auto code = static_cast<std::uint32_t>(c);
    if (code < 0x20)
        return code == 0x9 || code == 0xA || code == 0xD;
    if (code >= 0xD800 && code <= 0xDFFF)
        return false;
    return code != 0xFFFE && code != 0xFFFF && code <= 0x10FFFF;
}

std::string Utf8(const std::wstring& text)
{
    return win32::WideToUtf8(text);
}

// Keeps empty segments and returns at least one: "a//b" gives "a", "", "b", and "ppt/" gives
// "ppt", "". Callers depend on this when they take segments[0] or call pop_back without a check.
std::vector<std::string> Split(const std::string& path)
{
    std::vector<std::string> segments;
    std::size_t at = 0;
    while (true) {
        const std::size_t slash = path.find('/', at);
        segments.push_back(path.substr(at, slash == std::string::npos ? std::string::npos : slash - at));
        if (slash == std::string::npos)
            return segments;
        at = slash + 1;
    }
}

std::string Join(const std::vector<std::string>& segments, std::size_t from = 0)
{
    std::string joined;
    for (std::size_t i = from; i < segments.size(); ++i) {
        if (i > from)
            joined += '/';
        joined += segments[i];
    }
    return joined;
}

// An entry name stays inside the package: relative, with forward slashes
// only, no drive, and no "." or ".." steps. A folder entry ends with "/".
bool StaysInside(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos)
        return false;
    const std::vector<std::string> segments = Split(name);
    // A drive such as "C:" can stand just in the first segment, so a colon further along is let
    // through.
    if (segments[0].find(':') != std::string::npos)
        return false;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const std::string& segment = segments[i];
        if (segment == "." || segment == "..")
            return false;
        // An empty segment is accepted in last place only: "ppt/" passes as a folder, "ppt//a.xml"
        // does not.
        if (segment.empty() && i + 1 != segments.size())
            return false;
    }
    return true;
}

// Serves failures of zip_open, where there is no archive handle to ask for an error text. The text
// belongs to the error object, so it is copied before zip_error_fini releases it.
std::wstring ZipMessage(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::wstring message = Wide(zip_error_strerror(&error));
    zip_error_fini(&error);
    return message;
}

} // namespace

// Parses one part with a parser that the caller keeps for reuse. The bytes are not copied into the
// input source, so they must stay alive until the parse has ended. The size limit is inclusive:
// exactly kMaxPartBytes still passes.
DocumentPtr ParsePart(const std::string& bytes, const std::string& part, msxml::OrderedParser& parser)
{
    if (bytes.size() > kMaxPartBytes)
        Fail(L"the part " + PartLabel(part) + L" is larger than the limit of 32 MiB");
    CFirstError errors;
    // The handler lives only for this parse; the parser outlives it.
    struct SHandlerScope {
        xercesc::DOMConfiguration* config;
        // Runs on normal return and when Fail throws. Because this object is declared after
        // errors, it is destroyed first, so the parser never holds a pointer to a dead handler.
        ~SHandlerScope() { config->setParameter(xercesc::XMLUni::fgDOMErrorHandler, nullptr); }
    } handler{parser.getDomConfig()};
    parser.getDomConfig()->setParameter(xercesc::XMLUni::fgDOMErrorHandler, &errors);
    parser.getDomConfig()->setParameter(xercesc::XMLUni::fgDOMComments, false);
    static const XMLCh systemId[] = {xercesc::chLatin_p, xercesc::chLatin_a, xercesc::chLatin_r, xercesc::chLatin_t,
                                     xercesc::chNull};
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), systemId);
    // False means the wrapper does not adopt the source, which lives on the stack and must not be
    // deleted by it.
    xercesc::Wrapper4InputSource input(&source, false);
    DocumentPtr document;
    bool interrupted = false;
    try {
        document.reset(parser.parse(&input));
    } catch (const xercesc::DOMLSException&) {
        // The exception is only noted here, so that the checks below can report a more exact
        // reason if one was recorded.
        interrupted = true;
    } catch (const xercesc::XMLException&) {
        interrupted = true;
    }
    // The checks run from the most specific cause to the least. An overly deep part is reported as
    // such even if the parser also recorded an error while stopping.
    if (parser.DepthExceeded())
        Fail(L"the part " + PartLabel(part) + L" nests its elements deeper than " +
             std::to_wstring(msxml::kMaxElementDepth) + L" levels");
    if (!errors.message.empty())
        Fail(L"the part " + PartLabel(part) + L" is not well-formed XML (line " + std::to_wstring(errors.line) + L": " +
             errors.message + L")");
    if (interrupted || !document || !document->getDocumentElement())
        Fail(L"the part " + PartLabel(part) + L" is not well-formed XML");
    return document;
}

DocumentPtr NewDocument(const wchar_t* uri, const wchar_t* qualifiedName)
{
    // Xerces expects XMLCh text, which need not be the type of a wide literal, so the feature name
    // is spelled out with its constants.
    static const XMLCh core[] = {xercesc::chLatin_C, xercesc::chLatin_o, xercesc::chLatin_r, xercesc::chLatin_e,
                                 xercesc::chNull};
    xercesc::DOMImplementation* implementation = xercesc::DOMImplementationRegistry::getDOMImplementation(core);
    DocumentPtr document(
        implementation->createDocument(msxml::ToXml(uri).c_str(), msxml::ToXml(qualifiedName).c_str(), nullptr));
    // Presentation parts declare the drawing and relationship prefixes once, at the root.
    if (std::wstring(uri) == ns::kP) {
        DOMElement* root = document->getDocumentElement();
        // In the DOM a prefix declaration is an attribute in the xmlns namespace, which is why
        // setAttributeNS is used rather than the plain form.
        root->setAttributeNS(msxml::ToXml(ns::kXmlns).c_str(), msxml::ToXml(L"xmlns:a").c_str(),
                             msxml::ToXml(ns::kA).c_str());
        root->setAttributeNS(msxml::ToXml(ns::kXmlns).c_str(), msxml::ToXml(L"xmlns:r").c_str(),
                             msxml::ToXml(ns::kR).c_str());
    }
    return document;
}

// Only the root element is serialised, so anything beside it in the document is dropped, and the
// XML declaration is put in front by hand. That declaration counts towards the size limit too.
std::string WritePart(const DOMDocument& document, const std::string& part, const msxml::AttributeOrder& order)
{
    const std::wstring text = msxml::Serialise(document.getDocumentElement(), order);
    for (wchar_t c : text)
        if (!Carriable(c))
            Fail(L"the part " + PartLabel(part) + L" would hold the character U+" +
                 std::to_wstring(static_cast<std::uint32_t>(c)) + L", which XML cannot carry");
    std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n" + Utf8(text);
    // A package is never written that could not be read again.
    if (bytes.size() > kMaxPartBytes)
        Fail(L"the part " + PartLabel(part) + L" would be larger than the limit of 32 MiB");
    return bytes;
}

// Checks every entry name before any part is read, so one bad name refuses the whole package.
CZipReader::CZipReader(const std::string& path, std::size_t readLimit) : readLimit_(readLimit)
{
    int code = 0;
    zip_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!zip_)
        Fail(L"the file \"" + Wide(path) + L"\" is not a package that can be read: " + ZipMessage(code));
    try {
        const zip_int64_t count = zip_get_num_entries(zip_, 0);
        if (count < 0 || static_cast<std::uint64_t>(count) > kMaxEntries)
            Fail(L"the package holds more than " + std::to_wstring(kMaxEntries) + L" entries");
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), 0);
            if (!name)
                Fail(L"the package has an entry without a name");
            if (!StaysInside(name))
                Fail(L"the package entry \"" + Wide(name) + L"\" names a place outside the package");
            names_.emplace_back(name);
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the archive has
        // to be released here.
        zip_discard(zip_);
        throw;
    }
}

CZipReader::~CZipReader()
{
    zip_discard(zip_);
}

// Looks for the exact name, including case. Names are given without a leading slash, as in
// "ppt/presentation.xml".
bool CZipReader::Has(const std::string& name) const
{
    return zip_name_locate(zip_, name.c_str(), 0) >= 0;
}

std::string CZipReader::Read(const std::string& name) const
{
    const zip_int64_t index = zip_name_locate(zip_, name.c_str(), 0);
    if (index < 0)
        Fail(L"the package lacks the part " + PartLabel(name));
    zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        Fail(L"the part " + PartLabel(name) + L" cannot be read: " + Wide(zip_strerror(zip_)));
    // The sizes in the entry's header are not trusted: reading stops at the limit.
    std::string bytes;
    char buffer[65536];
    while (true) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            // The error text belongs to the open file, so it is copied before zip_fclose.
            const std::wstring message = Wide(zip_file_strerror(file));
            zip_fclose(file);
            Fail(L"the part " + PartLabel(name) + L" cannot be read: " + message);
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // This total runs over the reader's whole life, not one call: reading the same part twice
        // counts it twice against readLimit_.
        bytesRead_ += static_cast<std::size_t>(got);
        // Testing after each chunk keeps the overshoot to at most one buffer, 65536 bytes.
        if (bytes.size() > kMaxPartBytes) {
            zip_fclose(file);
            Fail(L"the part " + PartLabel(name) + L" is larger than the limit of 32 MiB");
        }
        if (bytesRead_ > readLimit_) {
            zip_fclose(file);
            // Shifting by 20 turns bytes into whole MiB: 268435456 becomes 256.
            Fail(L"the parts of the package are together larger than the limit of " +
                 std::to_wstring(readLimit_ >> 20) + L" MiB");
        }
    }
    zip_fclose(file);
    return bytes;
}

// Updates an archive that must already exist, since zip_open gets no create flag. Entries of the
// archive that the map does not name stay as they are; nothing is deleted.
void WriteEntries(const std::string& path, const std::map<std::string, std::string>& entries)
{
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), 0, &code);
    if (!zip)
        Fail(L"the file \"" + Wide(path) + L"\" cannot be opened for saving: " + ZipMessage(code));
    // Reads the archive's error text before zip_discard frees it. It also serves a failed
    // zip_close, which leaves the archive open and still to be discarded.
    auto fail = [&](const std::wstring& what) {
        const std::wstring message = what + Wide(zip_strerror(zip));
        zip_discard(zip);
        Fail(message);
    };
    for (const auto& entry : entries) {
        // libzip reads the buffers when it closes the archive; `entries` outlives that.
        zip_source_t* source = zip_source_buffer(zip, entry.second.data(), entry.second.size(), 0);
        if (!source)
            fail(L"the part " + PartLabel(entry.first) + L" cannot be stored: ");
        // Replacing an entry that is already there avoids a second one with the same name; a
        // negative index means it is new.
        const zip_int64_t index = zip_name_locate(zip, entry.first.c_str(), 0);
        const bool stored = index >= 0 ? zip_file_replace(zip, static_cast<zip_uint64_t>(index), source, 0) == 0
                                       : zip_file_add(zip, entry.first.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0;
        if (!stored) {
            // The archive takes over the source only when storing succeeds; after a failure it
            // still belongs to this function.
            zip_source_free(source);
            fail(L"the part " + PartLabel(entry.first) + L" cannot be stored: ");
        }
    }
    // libzip writes the whole archive to a temporary file in the same folder
    // and renames it over the old one only when that worked.
    if (zip_close(zip) != 0)
        fail(L"the file \"" + Wide(path) + L"\" cannot be saved: ");
}

// Walks the target from the source's folder. From "ppt/slides/slide1.xml", the target
// "../media/image1.png" starts with "ppt", "slides"; ".." removes "slides", and the result is
// "ppt/media/image1.png". A target with a leading slash starts at the package root instead.
std::string ResolveTarget(const std::string& source, const std::wstring& target)
{
    const std::string narrow = Utf8(target);
    if (narrow.find('\\') != std::string::npos)
        Fail(L"the relationship target \"" + target + L"\" names a place outside the package");
    std::vector<std::string> path;
    if (narrow.empty() || narrow[0] != '/') {
        path = Split(source);
        // Drops the file name, leaving the folder that relative targets start from.
        path.pop_back();
    }
    const std::vector<std::string> steps = Split(narrow);
    // Refuses a first step with a colon, such as a drive or the scheme of a web address.
    if (!steps.empty() && steps[0].find(':') != std::string::npos)
        Fail(L"the relationship target \"" + target + L"\" names a place outside the package");
    for (const std::string& step : steps) {
        // This also skips the empty first step that a leading slash produces.
        if (step.empty() || step == ".")
            continue;
        if (step == "..") {
            if (path.empty())
                Fail(L"the relationship target \"" + target + L"\" names a place outside the package");
            path.pop_back();
            continue;
        }
        path.push_back(step);
    }
    // Reached when the steps cancel out, as with "/" or with ".." from "ppt/a.xml".
    if (path.empty())
        Fail(L"the relationship target \"" + target + L"\" names no part");
    return Join(path);
}

// The reverse of ResolveTarget. From "ppt/slides/slide1.xml" to "ppt/media/image1.png" one folder
// is shared, so "slides" costs one "../" and the result is "../media/image1.png".
std::wstring RelativeTarget(const std::string& from, const std::string& to)
{
    std::vector<std::string> base = Split(from);
    base.pop_back();
    const std::vector<std::string> path = Split(to);
    std::size_t common = 0;
    // The test on common + 1 keeps the last segment of the target out of the shared prefix, so the
    // result still ends in the file name. From "a/b/c" to "a/b" it stops after "a" and gives
    // "../b".
    while (common < base.size() && common + 1 < path.size() && base[common] == path[common])
        ++common;
    std::string relative;
    for (std::size_t i = common; i < base.size(); ++i)
        relative += "../";
    return Wide(relative + Join(path, common));
}

// Turns "ppt/presentation.xml" into "ppt/_rels/presentation.xml.rels"; a part at the root gets
// "_rels/" with no folder before it.
std::string RelationshipsOf(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + file + ".rels";
}

// Compares namespace and local name, so the prefix a document happens to use does not matter. A
// null element gives false.
bool Is(const DOMElement* element, const wchar_t* uri, const wchar_t* local)
{
    return element && msxml::SameText(element->getLocalName(), local) &&
           msxml::SameText(element->getNamespaceURI(), uri);
}

namespace {

// Lists child elements as if each AlternateContent were replaced by the content of its chosen
// branch, at any nesting. An element found that way has the branch as its DOM parent, not the
// parent passed in, which matters when inserting or removing siblings.
void Collect(const DOMElement* parent, std::vector<DOMElement*>& out)
{
    for (xercesc::DOMNode* node = parent->getFirstChild(); node; node = node->getNextSibling()) {
        if (node->getNodeType() != xercesc::DOMNode::ELEMENT_NODE)
            continue;
        auto* element = static_cast<DOMElement*>(node);
        if (Is(element, ns::kMc, L"AlternateContent")) {
            if (const DOMElement* branch = ChosenBranch(element))
                Collect(branch, out);
            continue;
        }
        out.push_back(element);
    }
}

// Requires holds prefixes separated by spaces, and all of them must be known. An absent or blank
// list gives false.
bool Understood(const DOMElement* choice)
{
    const std::wstring requires = Attribute(choice, L"Requires");
    std::size_t at = 0;
    bool any = false;
    while (at < requires.size()) {
        // For the last prefix find returns npos, which min turns into the text's length. With "p14
        // p15" the ends are 3 and 7.
        const std::size_t end = std::min(requires.find(L' ', at), requires.size());
        const std::wstring prefix = requires.substr(at, end - at);
        at = end + 1;
        if (prefix.empty())
            continue;
        any = true;
        // The prefix is resolved where the choice stands, because a document may bind any prefix
        // to these namespaces.
        const std::wstring uri = msxml::FromXml(choice->lookupNamespaceURI(msxml::ToXml(prefix).c_str()));
        if (uri != ns::kP14 && uri != ns::kP15)
            return false;
    }
    return any;
}

} // namespace

// The first understood Choice in document order wins. A Fallback is only remembered while the
// search goes on, and the result is null if there is neither.
DOMElement* ChosenBranch(const DOMElement* alternate)
{
    DOMElement* fallback = nullptr;
    for (xercesc::DOMNode* node = alternate->getFirstChild(); node; node = node->getNextSibling()) {
        if (node->getNodeType() != xercesc::DOMNode::ELEMENT_NODE)
            continue;
        auto* element = static_cast<DOMElement*>(node);
        if (Is(element, ns::kMc, L"Choice") && Understood(element))
            return element;
        if (Is(element, ns::kMc, L"Fallback"))
            fallback = element;
    }
    return fallback;
}

// A null parent gives an empty list, so the result of Child can be passed on untested. The list is
// separate from the tree, but its elements still belong to the document.
std::vector<DOMElement*> Children(const DOMElement* parent)
{
    std::vector<DOMElement*> children;
    if (parent)
        Collect(parent, children);
    return children;
}

std::vector<DOMElement*> Children(const DOMElement* parent, const wchar_t* uri, const wchar_t* local)
{
    std::vector<DOMElement*> matching;
    for (DOMElement* child : Children(parent))
        if (Is(child, uri, local))
            matching.push_back(child);
    return matching;
}

DOMElement* Child(const DOMElement* parent, const wchar_t* uri, const wchar_t* local)
{
    for (DOMElement* child : Children(parent))
        if (Is(child, uri, local))
            return child;
    return nullptr;
}

// An absent attribute and an empty one both come back as empty text; HasAttribute tells them
// apart.
std::wstring Attribute(const DOMElement* element, const wchar_t* name)
{
    return element ? msxml::FromXml(element->getAttribute(msxml::ToXml(name).c_str())) : std::wstring();
}

std::wstring Attribute(const DOMElement* element, const wchar_t* uri, const wchar_t* local)
{
    return element ? msxml::FromXml(element->getAttributeNS(msxml::ToXml(uri).c_str(), msxml::ToXml(local).c_str()))
                   : std::wstring();
}

bool HasAttribute(const DOMElement* element, const wchar_t* name)
{
    return element && element->hasAttribute(msxml::ToXml(name).c_str());
}

namespace {

// Xerces' texts end at a NUL, and XML has no form for most control
// characters: such a text is refused before it reaches the tree.
const msxml::XmlString& Carried(const msxml::XmlString& xml, const std::wstring& text)
{
    for (wchar_t c : text)
        if (!Carriable(c))
            Fail(L"a text holds the character U+" + std::to_wstring(static_cast<std::uint32_t>(c)) +
                 L", which XML cannot carry");
    // Refers to the caller's temporary, which lasts until the end of the full expression. Use it
    // within the same call and do not store it.
    return xml;
}

} // namespace

// The value is checked before setAttribute runs, so a refused one leaves the old value in place.
void SetAttribute(DOMElement* element, const wchar_t* name, const std::wstring& value)
{
    element->setAttribute(msxml::ToXml(name).c_str(), Carried(msxml::ToXml(value), value).c_str());
}

void RemoveAttribute(DOMElement* element, const wchar_t* name)
{
    if (HasAttribute(element, name))
        element->removeAttribute(msxml::ToXml(name).c_str());
}

DOMElement* NewElement(DOMDocument* document, const wchar_t* uri, const wchar_t* qualifiedName)
{
    return document->createElementNS(msxml::ToXml(uri).c_str(), msxml::ToXml(qualifiedName).c_str());
}

// The whole text must be a decimal number: "12" gives 12, while "12pt" and "12 " give the
// fallback. Leading white space is accepted, and a value out of range becomes the nearest limit of
// long long.
long long Number(const std::wstring& text, long long fallback)
{
    if (text.empty())
        return fallback;
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(text.c_str(), &end, 10);
    return end && *end == L'\0' ? value : fallback;
}

// Takes the element's own text and CDATA but not that of nested elements: x<b>y</b>z gives "xz".
// Unlike Attribute, it needs a non-null element.
std::wstring TextContent(const DOMElement* element)
{
    std::wstring text;
    for (xercesc::DOMNode* node = element->getFirstChild(); node; node = node->getNextSibling()) {
        const auto type = node->getNodeType();
        if (type == xercesc::DOMNode::TEXT_NODE || type == xercesc::DOMNode::CDATA_SECTION_NODE)
            text += msxml::FromXml(node->getNodeValue());
    }
    return text;
}

void SetTextContent(DOMElement* element, const std::wstring& text)
{
    while (xercesc::DOMNode* child = element->getFirstChild())
        element->removeChild(child)->release();
    element->appendChild(element->getOwnerDocument()->createTextNode(Carried(msxml::ToXml(text), text).c_str()));
}

} // namespace ppt::pptx
