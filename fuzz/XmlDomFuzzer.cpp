// XML for the document model: text given to the DOM's loadXML and written
// back out, and the narration cache index read as a file through the XML
// document classes, walked as the cache's cleanup walks it, and saved again
// (which reloads it through loadXML).

#include <xmldoc/XmlAttributeMap.h>
#include <xmldoc/XmlDocument.h>
#include <xmldoc/XmlException.h>
#include <xmldoc/XmlNode.h>

#include <msxml/msxml.h>

#include <com/com_ptr.h>
#include <com/combase.h>

#include <dvkutils/string_utils.h>

#include <win32/path.h>
#include <win32_testing/scratch_folder.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

// Parses the text through the DOM's COM interface and, if it is accepted, has the document written
// out as text again. COM must already be initialized on this thread, otherwise creating the
// document fails and traps.
void LoadXml(const std::string& text)
{
    CComPtr<IXMLDOMDocument> document;
    if (FAILED(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument,
                                reinterpret_cast<void**>(&document))))
        __builtin_trap();
    // SysAllocString copies up to the first null character, so whatever follows one in the
    // converted text is not parsed.
    BSTR xml = SysAllocString(dvkutils::utf8_to_wide(text).c_str());
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->loadXML(xml, &loaded);
    SysFreeString(xml);
    if (loaded != VARIANT_TRUE)
        return;
    // get_xml hands over a string that the caller owns, hence the free on success.
    BSTR written = nullptr;
    if (SUCCEEDED(document->get_xml(&written)))
        SysFreeString(written);
}

// Reads the path attribute two levels deep, from the root's children and from their children, then
// saves the document under another name. A CXmlException simply ends the walk, since malformed
// input is expected here.
void WalkCacheIndex(const std::wstring& path, const std::wstring& copyPath)
{
    try {
        const auto document = xmldoc::CXmlDocument::Create(false);
        if (!document->Load(path) || !document->HasRoot())
            return;
        const auto root = document->GetRoot();
        (void)root->GetName();
        for (unsigned int i = 0; i < root->GetChildCount(); ++i) {
            const auto child = root->GetChild(i);
            std::wstring value;
            child->GetAttributes()->GetValue(L"path", value);
            for (unsigned int j = 0; j < child->GetChildCount(); ++j)
                child->GetChild(j)->GetAttributes()->GetValue(L"path", value);
        }
        document->Save(copyPath);
    } catch (const xmldoc::CXmlException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Both statics are set up by the first input and kept for the whole process. The folder is
    // never deleted, so its destructor does not run at exit.
    static const bool started = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    static const win32_testing::ScratchFolder* folder = new win32_testing::ScratchFolder();
    if (!started)
        __builtin_trap();
    const std::string text(reinterpret_cast<const char*>(data), size);
    LoadXml(text);
    const std::string path = folder->LinuxPath() + "/cache.xml";
    // Truncating drops the rest of a longer earlier input, and the stream closes before the walk
    // opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    WalkCacheIndex(win32::FromLinuxPath(path), win32::FromLinuxPath(folder->LinuxPath() + "/saved.xml"));
    return 0;
}
