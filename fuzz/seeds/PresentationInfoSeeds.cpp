// What the store writes into the presentation tag for a presentation of three
// slides, and a record with every member the writer knows, tracks included.

#include "Seeds.h"

#include "PresentationInfoXml.h"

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

std::string StoredByTheStore()
{
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    CComPtr<ppt::CPresentation> presentation = application->AddPresentation();
    for (int i = 0; i < 3; ++i)
        presentation->AddSlide();
    const auto serializer =
        boost::make_shared<libpresentation::CSerializerPresentation>(genswf::CPptPresentation::Create(presentation));
    const auto model = libpresentation::CPresentationInfoStore::Load(serializer);
    libpresentation::CPresentationInfoStore::Save(serializer.get(), *model);
    return dvkutils::wide_to_utf8(presentation->Tags().Get(L"CORVALE_PRESENTATION_INFO"));
}

std::string FullRecord()
{
    xml::presentationCT record;
    xml::slidesCT slides;
    slides.slide().push_back(xml::slideCT(L"{S1}", L"256", 3000));
    xml::slideCT second(L"{S2}", L"257", 1500);
    second.transitionDuration(700);
    slides.slide().push_back(second);
    slides.slide().push_back(xml::slideCT(L"{S3}", L"258", 2000));
    record.slides(slides);

    xml::pathCT path(L"Z:\\p\\Talk\\audio\\a.wav");
    path.relative(L"Talk\\audio\\a.wav");
    path.resource(L"a.wav");
    xml::audioTrackCT audio(xml::fileCT(path, 1234, L"2010-05-01T12:00:00"), L"{S1}", 10, 5000, xml::audioCT(2, 44100));
    audio.stepIndex(1);
    audio.volume(0.5);
    xml::trimCT trim;
    trim.end(250);
    audio.trim(trim);

    xml::videoTrackCT video(xml::fileCT(xml::pathCT(L"Z:\\p\\Talk\\video\\a.mkv"), 5000, L"2010-05-01T12:00:00"),
                            L"{S2}", 40, 9000, xml::videoCT(640, 480));
    video.video().par(4.0 / 3.0);
    video.audio(xml::audioCT(1, 22050));
    xml::cropCT crop;
    crop.left(8);
    crop.bottom(6);
    video.crop(crop);

    xml::narrationCT narration;
    narration.audioTracks(xml::audioTracksCT());
    narration.audioTracks()->audioTrack().push_back(audio);
    narration.videoTracks(xml::videoTracksCT());
    narration.videoTracks()->videoTrack().push_back(video);
    record.narration(narration);

    std::ostringstream text;
    xml::presentationWrite(text, record);
    return text.str();
}

} // namespace

void WritePresentationInfoSeeds(const std::filesystem::path& folder)
{
    WriteFile(folder / "stored.xml", StoredByTheStore());
    WriteFile(folder / "full.xml", FullRecord());
}

} // namespace seeds
