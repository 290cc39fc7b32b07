// What the store writes into the presentation tag for a presentation of three
// slides, and the tests' record with every member the writer knows, tracks included.

#include "Seeds.h"

#include "PresentationInfoRecords.h"

#include <libpresentation/CPresentationInfoStore.h>
#include <libpresentation/CSerializerPresentation.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISerializerTags.h>

#include <genswf/PptPresentation.h>

#include <powerpoint/standin.h>

#include <dvkutils/string_utils.h>

#include <boost/make_shared.hpp>

#include <sstream>

namespace seeds {

namespace {

namespace xml = libpresentation::xml;

// Has the store load a new presentation on which no tag was set here, save the resulting model,
// and then returns the text found in the tag. The seed thus follows whatever format the store
// writes.
std::string StoredByTheStore()
{
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    CComPtr<ppt::CPresentation> presentation = application->AddPresentation();
    // As many slides as the fuzz target's fixture adds, so the slide list in the seed matches the
    // slides there.
    for (int i = 0; i < 3; ++i)
        presentation->AddSlide();
    const auto serializer =
        boost::make_shared<libpresentation::CSerializerPresentation>(genswf::CPptPresentation::Create(presentation));
    const auto model = libpresentation::CPresentationInfoStore::Load(serializer);
    // The serializer wraps the same presentation object, which is why the saved tag can be read
    // from it directly below.
    libpresentation::CPresentationInfoStore::Save(serializer.get(), *model);
    return dvkutils::wide_to_utf8(presentation->Tags().Get(L"CORVALE_PRESENTATION_INFO"));
}

// Writes the record with the XML writer alone, without a store or a presentation.
std::string FullRecord()
{
    std::ostringstream text;
    xml::presentationWrite(text, libpresentation::test::FullRecord());
    return text.str();
}

} // namespace

void WritePresentationInfoSeeds(const std::filesystem::path& folder)
{
    WriteFile(folder / "stored.xml", StoredByTheStore());
    WriteFile(folder / "full.xml", FullRecord());
}

} // namespace seeds
