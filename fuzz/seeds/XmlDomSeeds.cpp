// A narration cache index as the XML document classes write it, with a CDATA
// section and a namespace among its entries.

#include "Seeds.h"

#include <xmldoc/XmlAttributeMap.h>
#include <xmldoc/XmlDocument.h>
#include <xmldoc/XmlNode.h>

#include <com/combase.h>

#include <win32/path.h>

#include <boost/make_shared.hpp>

#include <stdexcept>

namespace seeds {

void WriteXmlDomSeeds(const std::filesystem::path& folder)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        throw std::runtime_error("cannot start COM");
    // The document classes make a root only by loading one.
    const std::filesystem::path path = folder / "cache.xml";
    WriteFile(path, "<narrations/>");
    const auto document = xmldoc::CXmlDocument::Create(false);
    if (!document->Load(win32::FromLinuxPath(path.string())))
        throw std::runtime_error("cannot load the index");
    const auto root = document->GetRoot();
    for (const wchar_t* media : {L"Z:\\p\\Talk\\video\\a.mkv", L"Z:\\p\\Talk\\video\\b.mkv"}) {
        const auto narration = root->AddChild(boost::make_shared<xmldoc::CXmlNode>(L"narration"));
        narration->GetAttributes()->SetAttribute(L"path", media, L"");
        const auto file = narration->AddChild(boost::make_shared<xmldoc::CXmlNode>(L"cacheFile"));
        file->GetAttributes()->SetAttribute(L"path", L"a.waveform", L"");
        file->SetText(L"text & <markup>");
    }
    const auto other = root->AddChild(boost::make_shared<xmldoc::CXmlNode>(L"x:other"));
    other->SetNamespaceUri(L"urn:other");
    other->AddCDataSection(L"]] > cdata");
    document->Save(win32::FromLinuxPath(path.string()));
    CoUninitialize();
}

} // namespace seeds
