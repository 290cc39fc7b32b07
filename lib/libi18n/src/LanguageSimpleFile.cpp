#include <libi18n/LanguageSimpleFile.h>

#include <libi18n/ControlChars.h>
#include <libi18n/Exception.h>

#include <dvkutils/string_utils.h>
#include <msxml/xerces.h>
#include <msxml/xsd_input.h>
#include <win32/path.h>

#include <language.hxx>

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/util/XMLString.hpp>

#include <fstream>
#include <map>

namespace libi18n {

namespace {

bool IsElement(const xercesc::DOMNode* node, const char16_t* name)
{
    return node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE && !node->getNamespaceURI() &&
           xercesc::XMLString::equals(node->getLocalName(), name);
}

// Removes every child element of `parent` but the first one named `keep`; with
// `all`, every child element named `keep` stays.
void KeepOnly(xercesc::DOMNode* parent, const char16_t* keep, bool all)
{
    bool kept = false;
    xercesc::DOMNode* child = parent->getFirstChild();
    while (child) {
        xercesc::DOMNode* next = child->getNextSibling();
        if (child->getNodeType() == xercesc::DOMNode::ELEMENT_NODE) {
            if (IsElement(child, keep) && (all || !kept))
                kept = true;
            else
                parent->removeChild(child)->release();
        }
        child = next;
    }
}

// The bindings read a sequence only up to the first element they do not know,
// while the file may hold other elements anywhere and further `messages` that
// are ignored: those are taken out of the tree before the bindings see it.
void LeaveOutUnknownElements(xercesc::DOMDocument& document)
{
    xercesc::DOMElement* root = document.getDocumentElement();
    if (!root || !IsElement(root, u"language"))
        return; // the bindings report the wrong root
    KeepOnly(root, u"messages", false);
    if (xercesc::DOMNode* messages = root->getFirstChild()) {
        while (messages && messages->getNodeType() != xercesc::DOMNode::ELEMENT_NODE)
            messages = messages->getNextSibling();
        if (messages)
            KeepOnly(messages, u"message", true);
    }
}

std::wstring Quoted(const std::wstring& text)
{
    return L"\"" + text + L"\"";
}

} // namespace

class CLanguageSimpleFile::CImpl {
public:
    std::map<std::wstring, std::wstring> messages;
};

CLanguageSimpleFile::CLanguageSimpleFile() : impl_(std::make_unique<CImpl>()) {}

CLanguageSimpleFile::~CLanguageSimpleFile() = default;

bool CLanguageSimpleFile::TryLoad(const std::wstring& path)
{
    try {
        Load(path);
        return true;
    } catch (const CException&) {
        return false;
    }
}

void CLanguageSimpleFile::Load(const std::wstring& path)
{
    impl_->messages.clear();
    const std::wstring failure = L"load language simple file " + Quoted(path) + L"\n";

    // The file is opened here, not by the parser, so that any path the file
    // layer can name (non-ASCII folders included) can be read.
    std::string localPath;
    std::ifstream file;
    if (win32::ToLinuxPath(path, localPath))
        file.open(localPath, std::ios::binary);
    if (!file.is_open())
        throw CException(failure + L"can't open file");

    std::map<std::wstring, std::wstring> messages;
    {
        msxml::XercesScope xerces;
        std::unique_ptr<language_simple::CT_Language> language;
        try {
            auto document = msxml::ParseForBindings(file, path);
            LeaveOutUnknownElements(*document);
            language = language_simple::language(std::move(document), xml_schema::flags::dont_initialize |
                                                                          xml_schema::flags::own_dom |
                                                                          xml_schema::flags::dont_validate);
        } catch (const xsd::cxx::tree::exception<wchar_t>& error) {
            throw CException(failure + dvkutils::utf8_to_wide(error.what()));
        }
        for (const language_simple::CT_Message& message : language->messages().message()) {
            const std::wstring& id = message.id();
            if (!messages.emplace(id, message).second)
                throw CException(L"double id " + Quoted(id) + L" in file " + Quoted(path));
        }
    }
    impl_->messages.swap(messages);
}

bool CLanguageSimpleFile::HasMessage(const std::wstring& key) const
{
    return impl_->messages.count(EscapeControlChars(key)) != 0;
}

std::wstring CLanguageSimpleFile::Translate(const std::wstring& key) const
{
    try {
        std::wstring text;
        FindMessage(EscapeControlChars(key), text);
        return UnescapeControlChars(text);
    } catch (const CException&) {
        return std::wstring();
    }
}

void CLanguageSimpleFile::FindMessage(const std::wstring& id, std::wstring& text) const
{
    const auto found = impl_->messages.find(id);
    if (found == impl_->messages.end())
        throw CException(L"find messgae with id " + Quoted(id));
    text = found->second;
}

} // namespace libi18n
