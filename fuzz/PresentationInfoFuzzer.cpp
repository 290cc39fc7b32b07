// The narration model stored in a presentation: the text of the presentation
// tag read by the store's load over a presentation of three slides, as it
// comes out of a presentation file.

#include <libpresentation/CPresentationInfoStore.h>
#include <libpresentation/CSerializerPresentation.h>
#include <libpresentation/Exception.h>
#include <libpresentation/ISerializerTags.h>

#include <genswf/PptPresentation.h>

#include <powerpoint/standin.h>

#include <dvkutils/string_utils.h>

#include <boost/make_shared.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct SFixture {
    SFixture()
    {
        // Slides 256 to 258, as the seeds' slide lists name them.
        for (int i = 0; i < 3; ++i)
            presentation->AddSlide();
        serializer = boost::make_shared<libpresentation::CSerializerPresentation>(
            genswf::CPptPresentation::Create(presentation));
    }

    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    CComPtr<ppt::CPresentation> presentation = application->AddPresentation();
    boost::shared_ptr<libpresentation::ISerializerPresentation> serializer;
};

SFixture& Fixture()
{
    static SFixture* fixture = new SFixture();
    return *fixture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SFixture& fixture = Fixture();
    const std::string text(reinterpret_cast<const char*>(data), size);
    fixture.serializer->GetTags().SetTag(L"CORVALE_PRESENTATION_INFO", dvkutils::utf8_to_wide(text));
    try {
        libpresentation::CPresentationInfoStore::Load(fixture.serializer);
    } catch (const libpresentation::CException&) {
        // A slide list that names a slide twice: refused, as documented.
    }
    return 0;
}
