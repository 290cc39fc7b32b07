// The narration model saved into presentations built in the in-process
// PowerPoint and loaded back from them.

#include "MediaFiles.h"
#include "PresentationInfoXml.h"
#include "StandinFixture.h"

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CMediaFileInfo.h>
#include <libpresentation/CPresentationInfoStore.h>
#include <libpresentation/CVideoTrack.h>
#include <libpresentation/Exception.h>
#include <libpresentation/IAudioStream.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoStream.h>
#include <libpresentation/IVideoTracks.h>
#include <libpresentation/MediaFileReferences.h>
#include <libpresentation/ResourceFolder.h>

#include <genswf/PPTException.h>
#include <genswf/PptPresentation.h>

#include <powerpoint_testing/pptx_fixture.h>

#include <dvkutils/string_utils.h>

#include <win32/path.h>

#include <boost/make_shared.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <utime.h>

namespace {

using namespace libpresentation;
using PowerPoint::msoAnimTriggerOnPageClick;

// Fixture whose tests share one in-memory `presentation` and the `serializer` last opened on it.
// Load opens a new serializer and keeps it, and Save writes through that same one, so a test loads
// before it saves. Tests of the reader skip Save: they tag the slides with StoreSlideIds, build a
// document by hand, put it in place with StoreDocument and then call Load.
class CPresentationInfoStoreTest : public libpresentation::test::CStandinTest {
protected:
    // The body runs after the member initialisers, so `media` is ready here. The base name of this
    // file returns in the relative path talk\audio\take.wav that the resource folder test expects.
    CPresentationInfoStoreTest() { presentation = application->Presentations().Add(media.Path("talk.pptx")); }

    /// A slide with a transition of `transition` ms (none for 0) and steps of
    /// these durations, as its tags record them after a save.
    ppt::CSlide& AddTimedSlide(std::uint32_t transition, const std::vector<std::uint32_t>& steps)
    {
        ppt::CSlide& slide = AddSlide();
        // The effects need a shape to act on; one serves them all.
        ppt::CShape* shape = slide.Shapes().AddShape(L"Box");
        // Starts at 1 because the first step begins without a click: n steps need n - 1 click
        // effects. {1000, 2000} adds one effect, {1000} none.
        for (std::size_t i = 1; i < steps.size(); ++i)
            AddEffect(slide.TimeLine(), shape, msoAnimTriggerOnPageClick, 1);
        // Each step adds a bar and its length in seconds. {1000, 2000} gives "|1.000000|2.000000",
        // while a save writes "|1|2", so Load has to read both spellings.
        std::wstring timing;
        std::uint32_t sum = 0;
        for (std::uint32_t step : steps) {
            timing += L"|" + std::to_wstring(step / 1000.0);
            sum += step;
        }
        slide.Tags().Set(L"TIMING", timing);
        // The sum covers the steps alone. A slide of {1000, 2000} with a 500 ms transition gets 3
        // seconds here, although it takes 3500 ms of the presentation's time.
        slide.Tags().Set(L"GENSWF_ADVANCE_TIME", std::to_wstring(sum / 1000.0));
        // With 0 the slide keeps the transition settings it was created with. The duration is in
        // seconds, so 500 becomes 0.5.
        if (transition != 0) {
            slide.Transition().entryEffect = PowerPoint::ppEffectFade;
            slide.Transition().duration = static_cast<float>(transition) / 1000.0f;
        }
        return slide;
    }

    /// Two slides: 0 to 3500 ms (transition 500, steps from 500 and 1500) and
    /// 3500 to 4500 ms (one step).
    void AddTwoSlides()
    {
        AddTimedSlide(500, {1000, 2000});
        AddTimedSlide(0, {1000});
    }

    boost::shared_ptr<ISerializerPresentation> Open()
    {
        // release() hands the ownership over to the shared pointer, so the object is deleted once,
        // by the last holder.
        return boost::shared_ptr<ISerializerPresentation>(Serialize().release());
    }

    /// Loads the presentation as it is now.
    boost::shared_ptr<IPresentation> Load()
    {
        // Replaces the serializer of any earlier load, so that edits made directly on
        // `presentation` are seen and a following Save goes through the one this model came from.
        serializer = Open();
        return CPresentationInfoStore::Load(serializer);
    }

    // `serializer` is empty until Load has run or a test has set it, so one of these must come
    // first. In `Save(*Load())` that holds, because the argument is evaluated before this body
    // reads the member.
    void Save(const IPresentation& model) { CPresentationInfoStore::Save(serializer.get(), model); }

    // The tests take an empty text to mean that no document has been stored.
    std::wstring StoredText() const { return presentation->Tags().Get(L"CORVALE_PRESENTATION_INFO"); }

    // Parses the tag afresh on each call. The result is a separate copy: a change to it reaches
    // the presentation only through StoreDocument. Text that is no document makes the parser
    // throw.
    std::unique_ptr<xml::presentationCT> StoredDocument() const
    {
        std::istringstream input(dvkutils::wide_to_utf8(StoredText()));
        return xml::presentation(input, xml_schema::flags::dont_validate);
    }

    // Goes around CPresentationInfoStore, so a test can store values and combinations that the
    // model would not produce, such as a trim longer than the track.
    void StoreDocument(const xml::presentationCT& document)
    {
        std::ostringstream output;
        xml::presentationWrite(output, document);
        presentation->Tags().Set(L"CORVALE_PRESENTATION_INFO", dvkutils::utf8_to_wide(output.str()));
    }

    /// Gives the slides the ids s0, s1, ... and returns the stored list of them.
    xml::slidesCT StoreSlideIds()
    {
        // A stored slide is tied to a real one by the id, which must equal the slide's tag, and by
        // the decimal SlideID. The 1000 ms is the same for each slide whatever its real length.
        // Expected start times follow the slides' own timing instead: a track 30 ms into s1 starts
        // at 3530, not 1030.
        xml::slidesCT slides;
        for (std::size_t i = 0; i < presentation->Slides().size(); ++i) {
            const std::wstring id = L"s" + std::to_wstring(i);
            presentation->Slide(i).Tags().Set(L"CORVALE_SLIDE_ID", id);
            slides.slide().push_back(xml::slideCT(id, std::to_wstring(presentation->Slide(i).SlideID()), 1000));
        }
        return slides;
    }

    /// The `file` element of a file as it is now.
    static xml::fileCT FileOf(const std::wstring& path)
    {
        // Size and time are read from the disk at this moment, so Load takes the file as unchanged
        // and keeps the facts stored beside it. A test that wants the file examined again alters
        // one of the two afterwards.
        std::uint64_t size = 0;
        std::int64_t time = 0;
        GetFileInfo(path, size, time);
        std::wstring text;
        FormatXmlDateTime(time, text);
        return xml::fileCT(xml::pathCT(path), size, text);
    }

    static xml::audioTrackCT AudioElement(const std::wstring& path, const std::wstring& slideId, std::uint32_t offset,
                                          std::uint32_t duration)
    {
        // The two channels and 48000 Hz are fixed and agree with `wav`. For other.wav they are
        // wrong, which OnlyChangedFilesAreProbed uses to tell stored facts from probed ones.
        return xml::audioTrackCT(FileOf(path), slideId, offset, duration, xml::audioCT(2, 48000));
    }

    void AddAudio(IPresentation& model, std::uint32_t start, std::uint32_t trimStart = 0, std::uint32_t trimEnd = 0)
    {
        // The duration comes from the file, 2000 ms for the 2.0 seconds of `wav`. Start and trims
        // are in milliseconds too.
        const media::CMediaFileInfo info = media::GetMediaFileInfo(wav);
        model.GetNarration()->GetAudioTracks()->Add(
            boost::make_shared<media::CAudioTrack>(wav, start, info.GetDuration(), trimStart, trimEnd, 2, 48000));
    }

    static std::vector<std::uint32_t> AudioStarts(const IPresentation& model)
    {
        // Starts are listed in track order, not sorted by time, so the comparisons also check that
        // loading keeps the stored order.
        std::vector<std::uint32_t> starts;
        const auto tracks = model.GetNarration()->GetAudioTracks();
        for (unsigned int i = 0; i < tracks->GetCount(); ++i)
            starts.push_back(tracks->GetTrack(i)->GetStartTime());
        return starts;
    }

    // Must stay declared before `wav`, whose initialiser uses it: members are initialised in the
    // order of their declaration.
    libpresentation::testing::CMediaFiles media;
    const std::wstring wav = media.Wav("voice.wav", {2, 48000, 1, 2.0, false});
    boost::shared_ptr<ISerializerPresentation> serializer;
};

/// Every value of the model that the store keeps, as text.
std::vector<std::wstring> Describe(const IPresentation& model)
{
    // Two models compare equal if these lines do. Slide ids are left out because each save makes
    // new ones. Fractions are written with six decimals, so a pixel shape of 4/3 that was stored
    // with 15 digits still gives the same text.
    std::vector<std::wstring> lines;
    const ISlides& slides = *model.GetSlides();
    for (unsigned int i = 0; i < slides.GetCount(); ++i) {
        const ISlide& slide = slides.GetSlide(i);
        std::wstring line = L"slide " + std::to_wstring(slide.GetTransitionDuration());
        for (unsigned int j = 0; j < slide.GetAnimationSteps().GetCount(); ++j)
            line += L" " + std::to_wstring(slide.GetAnimationSteps().GetStep(j).GetDuration());
        lines.push_back(line + L" notes " + slide.GetNotes());
    }
    // Takes the interface that audio and video tracks share, so both kinds are described by the
    // same fields in the same order.
    const auto common = [](const media::IMediaTrack& track) {
        return track.GetPath() + L" " + std::to_wstring(track.GetStartTime()) + L" " +
               std::to_wstring(track.GetMediaDuration()) + L" " + std::to_wstring(track.GetTrimStart()) + L" " +
               std::to_wstring(track.GetTrimEnd()) + L" " + std::to_wstring(track.GetVolume());
    };
    const auto audio = model.GetNarration()->GetAudioTracks();
    for (unsigned int i = 0; i < audio->GetCount(); ++i) {
        const media::IAudioTrack& track = *audio->GetTrack(i);
        lines.push_back(L"audio " + common(track) + L" " + std::to_wstring(track.GetAudioStream().GetChannels()) +
                        L" " + std::to_wstring(track.GetAudioStream().GetSampleRate()));
    }
    const auto video = model.GetNarration()->GetVideoTracks();
    for (unsigned int i = 0; i < video->GetCount(); ++i) {
        const media::IVideoTrack& track = *video->GetTrack(i);
        // The order is left, top, width and height of the part that is kept. The stored crop
        // element differs: it holds the margins of all four sides.
        std::uint32_t crop[4];
        track.GetCrop(crop[0], crop[1], crop[2], crop[3]);
        boost::shared_ptr<media::IVideoStream> stream;
        track.GetVideoStream(stream, 0);
        std::wstring line = L"video " + common(track) + L" " + std::to_wstring(stream->GetWidth()) + L"x" +
                            std::to_wstring(stream->GetHeight()) + L" par " +
                            std::to_wstring(stream->GetPixelAspect()) + L" crop";
        for (std::uint32_t value : crop)
            line += L" " + std::to_wstring(value);
        // The sound stream is asked for only if there is one; a silent video gets no such field,
        // so losing or gaining sound changes the line.
        if (track.HasAudio())
            line += L" sound " + std::to_wstring(track.GetAudioStream().GetChannels());
        lines.push_back(line);
    }
    return lines;
}

TEST_F(CPresentationInfoStoreTest, SavePlacesEachTrackOnTheSlideAndStepItStartsOn)
{
    // Slide 0 covers 0 to 3500 ms, with its steps at 500 and 1500. Slide 1 covers 3500 to 4500 ms.
    AddTwoSlides();
    const auto model = Load();
    // The offset counts from the step's start if there is a step, from the slide's start inside a
    // transition, and from the end of the last slide if there is no slide.
    struct Case {
        std::uint32_t start;
        int slide; // -1: none
        std::optional<std::uint32_t> step;
        std::uint32_t offset;
    };
    // 1700 lies in step 1, which starts at 1500, so 200 is stored. 6000 is 1500 ms past the end at
    // 4500. At a boundary the later part wins: 500 belongs to step 0 and 3500 to the next slide.
    const std::vector<Case> cases = {
        {200, 0, std::nullopt, 200}, // inside the transition
        {500, 0, 0, 0}, // at the transition's end
        {1700, 0, 1, 200},
        {3500, 1, 0, 0}, // a slide's end is the next one's start
        {4500, -1, std::nullopt, 0}, // the end of the last slide
        {6000, -1, std::nullopt, 1500},
    };
    // The starts all differ, which the model requires of tracks of one kind. The tracks last 2000
    // ms each and overlap, which is allowed.
    for (const Case& c : cases)
        AddAudio(*model, c.start);
    Save(*model);

    const auto document = StoredDocument();
    ASSERT_TRUE(document->slides());
    const auto& slides = document->slides()->slide();
    ASSERT_EQ(slides.size(), 2u);
    for (std::size_t i = 0; i < slides.size(); ++i) {
        // The slide's id agrees with its tag; the durations leave the transition out.
        EXPECT_EQ(std::wstring(slides[i].id()), presentation->Slide(i).Tags().Get(L"CORVALE_SLIDE_ID"));
        EXPECT_EQ(slides[i].id().size(), 38u);
        EXPECT_EQ(std::wstring(slides[i].pptId()), std::to_wstring(presentation->Slide(i).SlideID()));
    }
    EXPECT_EQ(slides[0].duration(), 3000u);
    EXPECT_EQ(slides[0].transitionDuration(), 500u);
    EXPECT_EQ(slides[1].duration(), 1000u);
    // The save rewrites both timing tags: the fixture had set "|1.000000|2.000000" and "3.000000".
    // The transition's 500 ms stay out of them.
    EXPECT_EQ(presentation->Slide(0).Tags().Get(L"TIMING"), L"|1|2");
    EXPECT_EQ(presentation->Slide(0).Tags().Get(L"GENSWF_ADVANCE_TIME"), L"3");
    EXPECT_EQ(presentation->Slide(0).Tags().Get(L"CORVALE_CUSTOM_TIMING_USED"), L"1");

    ASSERT_TRUE(document->narration() && document->narration()->audioTracks());
    // Without video tracks the list element is left out, not written empty.
    EXPECT_FALSE(document->narration()->videoTracks());
    const auto& tracks = document->narration()->audioTracks()->audioTrack();
    ASSERT_EQ(tracks.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // A track beyond the last slide is stored with an empty slide id, since the attribute is
        // required.
        EXPECT_EQ(std::wstring(tracks[i].slideId()), c.slide < 0 ? L"" : std::wstring(slides[c.slide].id())) << c.start;
        EXPECT_EQ(tracks[i].startTime(), c.offset) << c.start;
        // Turned into std::optional so that an absent index equals nullopt. Inside the transition
        // absence matters: index 0 would move the track to 500 + 200 = 700.
        EXPECT_EQ(tracks[i].stepIndex() ? std::optional<std::uint32_t>(*tracks[i].stepIndex()) : std::nullopt, c.step)
            << c.start;
        EXPECT_EQ(std::wstring(tracks[i].file().path().full()), wav);
        EXPECT_EQ(std::wstring(*tracks[i].file().path().relative()), L"voice.wav");
        // An untrimmed track stores no trim element at all, rather than one with two zeros.
        EXPECT_FALSE(tracks[i].trim());
    }

    // Saving again makes new ids, and tags and document agree again.
    const std::wstring firstId = presentation->Slide(0).Tags().Get(L"CORVALE_SLIDE_ID");
    // Saves the same model through the same serializer, so a model can be saved repeatedly without
    // loading it again.
    Save(*model);
    EXPECT_NE(presentation->Slide(0).Tags().Get(L"CORVALE_SLIDE_ID"), firstId);
    EXPECT_EQ(std::wstring(StoredDocument()->slides()->slide()[0].id()),
              presentation->Slide(0).Tags().Get(L"CORVALE_SLIDE_ID"));

    // Loaded back, every track starts where it did.
    EXPECT_EQ(AudioStarts(*Load()), (std::vector<std::uint32_t>{200, 500, 1700, 3500, 4500, 6000}));
}

TEST_F(CPresentationInfoStoreTest, ARoundTripGivesTheSameModel)
{
    AddTwoSlides();
    const std::wstring mkv = media.Matroska("clip.mkv", {});
    // This clip has no sound and a 4:3 pixel shape, the opposite of clip.mkv in both optional
    // parts of the video element.
    fixtures::SMatroskaSpec silent;
    silent.audio = false;
    silent.aspectNum = 4;
    silent.aspectDen = 3;
    const std::wstring silentMkv = media.Matroska("silent.mkv", silent);

    auto model = Load();
    // The edits: timings, notes and tracks of every kind.
    model->GetSlides()->GetSlide(0).GetAnimationSteps().GetStep(1).SetDuration(2500);
    // With this and the 2500 ms step, slide 0 lasts 800 + 1000 + 2500 = 4300 ms and slide 1 ends
    // at 5300. The audio at 1000 then falls in step 0, the first video at 300 in the transition,
    // and the second at 7000 lies 1700 ms past the end.
    model->GetSlides()->GetSlide(0).SetTransitionDuration(800);
    model->GetSlides()->GetSlide(1).SetNotes(L"Thank you");
    AddAudio(*model, 1000, 200, 300);
    model->GetNarration()->GetAudioTracks()->GetTrack(0)->SetVolume(0.5);
    const media::CMediaFileInfo clip = media::GetMediaFileInfo(mkv);
    auto video = boost::make_shared<media::CVideoTrack>(mkv, 300, clip.GetDuration(), 100, 0, 64, 48, 1.0);
    video->SetAudio(2, 48000);
    // Left 2, top 4, then the kept width 50 and height 40 of the 64x48 picture.
    video->SetCrop(2, 4, 50, 40);
    video->SetVolume(1.5);
    model->GetNarration()->GetVideoTracks()->Add(video);
    const media::CMediaFileInfo still = media::GetMediaFileInfo(silentMkv);
    model->GetNarration()->GetVideoTracks()->Add(boost::make_shared<media::CVideoTrack>(
        silentMkv, 7000, still.GetDuration(), 0, 0, 64, 48, still.GetPixelAspect()));
    // Taken before the save, so the comparison at the end is with the model as it was edited.
    const std::vector<std::wstring> before = Describe(*model);
    Save(*model);

    const auto document = StoredDocument();
    const auto& videos = document->narration()->videoTracks()->videoTrack();
    ASSERT_EQ(videos.size(), 2u);
    // Square pixels are stored by leaving the attribute out.
    EXPECT_FALSE(videos[0].video().par());
    EXPECT_TRUE(videos[0].audio());
    // The kept size becomes margins: 64 - 2 - 50 = 12 on the right and 48 - 4 - 40 = 4 at the
    // bottom.
    EXPECT_EQ(videos[0].crop()->right(), 12u);
    EXPECT_EQ(videos[0].crop()->bottom(), 4u);
    EXPECT_NEAR(*videos[1].video().par(), 4.0 / 3.0, 1e-12);
    EXPECT_FALSE(videos[1].audio());
    // A video without sound reports, and stores, no volume.
    EXPECT_EQ(static_cast<double>(videos[1].volume()), 0.0);

    EXPECT_EQ(Describe(*Load()), before);
}

TEST_F(CPresentationInfoStoreTest, LoadClampsStoredValuesThatDoNotFit)
{
    AddTwoSlides();
    const std::wstring mkv = media.Matroska("clip.mkv", {});
    xml::presentationCT document;
    // This also tags the slides; without the tags the ids s0 and s1 below would match no slide.
    document.slides(StoreSlideIds());
    xml::narrationCT narration;
    xml::audioTracksCT audio;
    // The rule for trims is that at least 1 ms stays audible. A start trim of 10000 becomes 9999,
    // which leaves nothing for the end trim, so 5 becomes 0. With a start trim of 10 the end trim
    // can be at most 10000 - 10 - 1 = 9989.
    struct AudioCase {
        double volume;
        std::uint32_t trimStart;
        std::uint32_t trimEnd;
    };
    // Stored facts of an unchanged file count: its duration is 10000 here.
    for (const AudioCase& c : std::vector<AudioCase>{{3.5, 10000, 5}, {-1.0, 10, 4294967290u}, {1.25, 0, 0}}) {
        // Offsets 0, 10 and 20 keep the starts apart, so no track is moved for want of a free
        // place. The 10000 ms is kept although the file plays 2000, because its size and time
        // agree with the record.
        xml::audioTrackCT element =
            AudioElement(wav, L"s0", static_cast<std::uint32_t>(audio.audioTrack().size()) * 10, 10000);
        element.volume(c.volume);
        xml::trimCT trim;
        trim.start(c.trimStart);
        trim.end(c.trimEnd);
        element.trim(trim);
        audio.audioTrack().push_back(element);
    }
    narration.audioTracks(audio);
    xml::videoTracksCT videos;
    // Margins as stored, over a 64x48 picture. At least one pixel must remain in each direction,
    // so left is at most 63 and top at most 47.
    struct CropCase {
        std::uint32_t left, top, right, bottom;
    };
    for (const CropCase& c : std::vector<CropCase>{{40, 30, 40, 30}, {70, 0, 0, 50}, {10, 4294967295u, 5, 5}}) {
        xml::videoTrackCT element(FileOf(mkv), L"s1", static_cast<std::uint32_t>(videos.videoTrack().size()) * 10, 2000,
                                  xml::videoCT(64, 48));
        xml::cropCT crop;
        crop.left(c.left);
        crop.top(c.top);
        crop.right(c.right);
        crop.bottom(c.bottom);
        element.crop(crop);
        videos.videoTrack().push_back(element);
    }
    narration.videoTracks(videos);
    document.narration(narration);
    StoreDocument(document);

    const auto model = Load();
    const auto tracks = model->GetNarration()->GetAudioTracks();
    ASSERT_EQ(tracks->GetCount(), 3u);
    EXPECT_EQ(tracks->GetTrack(0)->GetVolume(), 2.0);
    EXPECT_EQ(tracks->GetTrack(0)->GetTrimStart(), 9999u);
    EXPECT_EQ(tracks->GetTrack(0)->GetTrimEnd(), 0u);
    // Volumes are limited to the range 0 to 2: -1.0 becomes 0.0 and 3.5 becomes 2.0, while 1.25
    // stays.
    EXPECT_EQ(tracks->GetTrack(1)->GetVolume(), 0.0);
    EXPECT_EQ(tracks->GetTrack(1)->GetTrimStart(), 10u);
    // Here 10 + 4294967290 exceeds 32 bits and would wrap to 4, which looks like a small trim. The
    // limit must therefore be found without such a sum.
    EXPECT_EQ(tracks->GetTrack(1)->GetTrimEnd(), 9989u);
    EXPECT_EQ(tracks->GetTrack(2)->GetVolume(), 1.25);
    EXPECT_EQ(tracks->GetTrack(2)->GetMediaDuration(), 10000u);

    const auto clips = model->GetNarration()->GetVideoTracks();
    ASSERT_EQ(clips->GetCount(), 3u);
    // Left, top, width, height. In the first case 64 - 40 - 40 is negative, so the width is 1. In
    // the third the left and right margins fit, giving 64 - 10 - 5 = 49, while the top is cut to
    // 47 and leaves a height of 1.
    const std::vector<std::vector<std::uint32_t>> crops = {{40, 30, 1, 1}, {63, 0, 1, 1}, {10, 47, 49, 1}};
    for (unsigned int i = 0; i < clips->GetCount(); ++i) {
        std::vector<std::uint32_t> crop(4);
        clips->GetTrack(i)->GetCrop(crop[0], crop[1], crop[2], crop[3]);
        EXPECT_EQ(crop, crops[i]) << i;
    }
}

TEST_F(CPresentationInfoStoreTest, TracksOfUnusableMediaFactsOrMissingFilesAreDropped)
{
    AddTwoSlides();
    xml::presentationCT document;
    document.slides(StoreSlideIds());
    xml::narrationCT narration;
    xml::audioTracksCT audio;
    // The file exists and is unchanged, so the stored zero is believed and the track is dropped.
    audio.audioTrack().push_back(AudioElement(wav, L"s0", 0, 0)); // "zero duration"
    xml::audioTrackCT missing = AudioElement(wav, L"s0", 20, 1000);
    // Size, time and duration are still those of `wav`; the path alone makes this track unusable.
    missing.file().path().full(media.Path("gone.wav"));
    audio.audioTrack().push_back(missing);
    audio.audioTrack().push_back(AudioElement(wav, L"s1", 30, 1000));
    narration.audioTracks(audio);
    document.narration(narration);
    StoreDocument(document);
    // The one track left starts 30 ms into slide 1, at 3500 + 30. Dropping the two before it does
    // not move it.
    EXPECT_EQ(AudioStarts(*Load()), (std::vector<std::uint32_t>{3530}));
}

TEST_F(CPresentationInfoStoreTest, OnlyChangedFilesAreProbed)
{
    AddTwoSlides();
    const std::wstring other = media.Wav("other.wav", {1, 8000, 1, 3.0, false});
    xml::presentationCT document;
    document.slides(StoreSlideIds());
    xml::narrationCT narration;
    xml::audioTracksCT audio;
    // The stored facts of these files are not what the files hold.
    audio.audioTrack().push_back(AudioElement(wav, L"s0", 0, 7000));
    xml::audioTrackCT changed = AudioElement(other, L"s0", 10, 7000);
    // One byte more than the file has is enough to count as changed, even though the stored time
    // still agrees.
    changed.file().size(changed.file().size() + 1);
    audio.audioTrack().push_back(changed);
    narration.audioTracks(audio);
    document.narration(narration);
    StoreDocument(document);

    // The unchanged file is not even opened: it is no media file any more.
    const std::int64_t time = [&] {
        // The time has to be read before the file is overwritten, because writing sets a new one.
        std::uint64_t size = 0;
        std::int64_t modified = 0;
        GetFileInfo(wav, size, modified);
        return modified;
    }();
    std::string linuxPath;
    ASSERT_TRUE(win32::ToLinuxPath(wav, linuxPath));
    const auto size = std::filesystem::file_size(linuxPath);
    // Same length, but no longer a WAV file: opening it would fail and drop the track. The
    // temporary stream closes at the end of this statement, so its last write comes before utime
    // puts the old time back.
    std::ofstream(linuxPath, std::ios::binary | std::ios::trunc) << std::string(size, 'x');
    const utimbuf times{static_cast<time_t>(time), static_cast<time_t>(time)};
    ASSERT_EQ(utime(linuxPath.c_str(), &times), 0);

    const auto tracks = Load()->GetNarration()->GetAudioTracks();
    ASSERT_EQ(tracks->GetCount(), 2u);
    // 7000 ms is the stored value; the file held 2000 ms of sound.
    EXPECT_EQ(tracks->GetTrack(0)->GetMediaDuration(), 7000u);
    EXPECT_EQ(tracks->GetTrack(0)->GetAudioStream().GetChannels(), 2);
    // For the changed file all stored facts give way to probed ones: 7000 ms, two channels and
    // 48000 Hz become 3000 ms, one channel and 8000 Hz.
    EXPECT_EQ(tracks->GetTrack(1)->GetMediaDuration(), 3000u);
    EXPECT_EQ(tracks->GetTrack(1)->GetAudioStream().GetChannels(), 1);
    EXPECT_EQ(tracks->GetTrack(1)->GetAudioStream().GetSampleRate(), 8000);
}

TEST_F(CPresentationInfoStoreTest, TagTextThatIsNoDocumentFallsBackToTheOlderSlideTags)
{
    AddTwoSlides();
    const std::wstring mkv = media.Matroska("clip.mkv", {});
    // The first slide's steps last 3000 ms: the 2000 ms sound plays whole.
    presentation->Slide(0).Tags().Set(L"CORVALE_AUDIO_FULL_PATH", wav);
    // No such file exists here or beside the presentation, so slide 0 contributes no video and the
    // count below is 1.
    presentation->Slide(0).Tags().Set(L"CORVALE_VIDEO_FULL_PATH", media.Path("missing.mkv"));
    // The second slide's 1000 ms cut the video short; it is found beside the presentation.
    presentation->Slide(1).Tags().Set(L"CORVALE_VIDEO_FULL_PATH", L"Z:\\elsewhere\\clip.mkv");

    // The second text once made the parser throw past the reader.
    for (const wchar_t* text : {L"not <xml", L"<?xml version=\"1.2\"?><presentation/>"}) {
        // Names the text in the output of any check that fails in this round.
        SCOPED_TRACE(dvkutils::wide_to_utf8(text));
        presentation->Tags().Set(L"CORVALE_PRESENTATION_INFO", text);
        const auto model = Load();
        // The sound starts at 500, when the transition of slide 0 is over, not at the slide's
        // start.
        EXPECT_EQ(AudioStarts(*model), (std::vector<std::uint32_t>{500}));
        EXPECT_EQ(model->GetNarration()->GetAudioTracks()->GetTrack(0)->GetTrimEnd(), 0u);
        const auto videos = model->GetNarration()->GetVideoTracks();
        ASSERT_EQ(videos->GetCount(), 1u);
        EXPECT_EQ(videos->GetTrack(0)->GetPath(), mkv);
        EXPECT_EQ(videos->GetTrack(0)->GetStartTime(), 3500u);
        // The part that plays is as long as the slide's one step, 1000 ms, and begins at 3500,
        // where slide 1 starts.
        EXPECT_EQ(videos->GetTrack(0)->GetDuration(), 1000u);
    }
}

TEST_F(CPresentationInfoStoreTest, TracksFollowTheirSlidesThroughEditsInTheApplication)
{
    // The edits act on the application's presentation and not on the model, so Load has to find
    // each slide again by what was stored.
    struct Case {
        const char* name;
        std::function<void(ppt::CPresentation&)> edit;
        /// Where the four tracks start afterwards.
        std::vector<std::uint32_t> starts;
    };
    // Slides A, B, C of 1000, 2000 and 3000 ms with tracks 100 ms into A, 100
    // and 600 ms into B, and 100 ms into C. A new slide lasts 5000 ms.
    const std::vector<Case> cases = {
        {"inserted at the front",
         [](ppt::CPresentation& p) {
             // The new slide is added last, at index 3, and moved to the front. Its 5000 ms push
             // each track back: 100 becomes 5100 and 3100 becomes 8100.
             p.AddSlide();
             p.MoveSlide(3, 0);
         },
         {5100, 6100, 6600, 8100}},
        // B's tracks stack after the new end (4000 ms), in stored order.
        {"deleted", [](ppt::CPresentation& p) { p.DeleteSlide(1); }, {100, 4000, 6000, 1100}},
        {"swapped", [](ppt::CPresentation& p) { p.MoveSlide(1, 0); }, {2100, 100, 600, 3100}},
        // The copy of A carries A's tags, but no tracks.
        {"copied", [](ppt::CPresentation& p) { p.DuplicateSlide(0); }, {100, 2100, 2600, 4100}},
    };
    for (const Case& c : cases) {
        // A new presentation for each case, so that no edit carries over into the next. The
        // helpers below work on whatever `presentation` holds.
        presentation = application->Presentations().Add(media.Path(std::string(c.name) + ".pptx"));
        AddTimedSlide(0, {1000});
        AddTimedSlide(0, {2000});
        AddTimedSlide(0, {3000});
        const auto model = Load();
        AddAudio(*model, 100);
        AddAudio(*model, 1100);
        // The end trim leaves 500 of the 2000 ms. After B is deleted its two tracks lose their
        // offsets into it: the first goes to the end at 4000 and plays 2000 ms, so this one goes
        // to 6000.
        AddAudio(*model, 1600, 0, 1500);
        AddAudio(*model, 3100);
        Save(*model);
        c.edit(*presentation);
        EXPECT_EQ(AudioStarts(*Load()), c.starts) << c.name;
    }
}

TEST_F(CPresentationInfoStoreTest, AFailedSaveWritesNoSlideIdThatTheStoredDocumentLacks)
{
    AddTwoSlides();
    const auto model = Load();
    AddAudio(*model, 500);
    model->GetSlides()->GetSlide(0).SetTransitionDuration(800);
    // The new transition time is one of the values a save writes to the slide, so this makes the
    // save fail midway.
    presentation->Slide(0).Transition().Fail("put_Duration");
    EXPECT_THROW(Save(*model), genswf::CPPTException);
    // Ids may be written only once nothing before them can fail. A tag without its entry in the
    // document would leave the slides and the stored list in disagreement.
    EXPECT_FALSE(presentation->Slide(0).Tags().Has(L"CORVALE_SLIDE_ID"));
    EXPECT_FALSE(presentation->Slide(1).Tags().Has(L"CORVALE_SLIDE_ID"));
    EXPECT_EQ(StoredText(), L"");

    // A model of other slides is refused before anything is written.
    presentation->Slide(0).Transition().Fail("put_Duration", S_OK);
    // The presentation now has three slides and the model two. The serializer is opened again so
    // that it sees the third; Load would do that too, but here the old model is wanted.
    AddSlide();
    serializer = Open();
    try {
        Save(*model);
        // FAIL returns from the test without throwing, so the handler below does not catch it.
        FAIL() << "saved";
    } catch (const CException& e) {
        EXPECT_STREQ(e.what(), "model slide count not equal presentation slide count");
    }
    EXPECT_FALSE(presentation->Slide(0).Tags().Has(L"CORVALE_SLIDE_ID"));
    EXPECT_EQ(StoredText(), L"");
}

TEST_F(CPresentationInfoStoreTest, AnEmptyPresentationStoresTheRootAlone)
{
    Save(*Load());
    const auto document = StoredDocument();
    // With no slides and no tracks both optional parts are absent, which is different from empty
    // lists.
    EXPECT_FALSE(document->slides());
    EXPECT_FALSE(document->narration());
    EXPECT_EQ(Load()->GetSlides()->GetCount(), 0u);
}

TEST_F(CPresentationInfoStoreTest, ATrackWhoseFileIsMissingAtSaveComesBackWithItsFile)
{
    AddTwoSlides();
    const std::wstring copy = media.Wav("unplugged.wav", {2, 48000, 1, 2.0, false});
    std::string linuxCopy;
    ASSERT_TRUE(win32::ToLinuxPath(copy, linuxCopy));
    const auto model = Load();
    // The duration and the stream are given by hand, so the track does not depend on the file
    // being there.
    model->GetNarration()->GetAudioTracks()->Add(
        boost::make_shared<media::CAudioTrack>(copy, 1700, 2000, 100, 0, 2, 48000));
    AddAudio(*model, 600);
    // From here on the save cannot read the file and has to keep the track by what the model knows
    // of it.
    std::filesystem::rename(linuxCopy, linuxCopy + ".away");
    Save(*model);

    // `auto` makes a copy of the list. A reference would dangle, since the document returned by
    // StoredDocument is gone at the end of this statement.
    const auto tracks = StoredDocument()->narration()->audioTracks()->audioTrack();
    ASSERT_EQ(tracks.size(), 2u);
    // Size 0 stands for a file that could not be examined. It disagrees with the real size once
    // the file returns, and so makes Load probe it.
    EXPECT_EQ(tracks[0].file().size(), 0u);
    EXPECT_EQ(std::wstring(tracks[0].file().path().full()), copy);

    // Still missing: left out of the model.
    EXPECT_EQ(AudioStarts(*Load()), (std::vector<std::uint32_t>{600}));
    // Back again: examined afresh and placed where it was.
    std::filesystem::rename(linuxCopy + ".away", linuxCopy);
    const auto loaded = Load();
    // The place was stored as step 1 of slide 0 plus 200 ms, hence 1500 + 200. Loading without the
    // file changed nothing in the stored document, and the track is still first in the list.
    EXPECT_EQ(AudioStarts(*loaded), (std::vector<std::uint32_t>{1700, 600}));
    EXPECT_EQ(loaded->GetNarration()->GetAudioTracks()->GetTrack(0)->GetTrimStart(), 100u);
}

TEST_F(CPresentationInfoStoreTest, TracksOfOneKindNeverStartTogether)
{
    AddTwoSlides();
    xml::presentationCT document;
    document.slides(StoreSlideIds());
    xml::narrationCT narration;
    xml::audioTracksCT audio;
    // An element of 1000 ms on slide 0, whose steps 0 and 1 start at 500 and 1500.
    const auto onStep = [&](std::uint32_t step, std::uint32_t offset) {
        xml::audioTrackCT element = AudioElement(wav, L"s0", offset, 1000);
        element.stepIndex(step);
        return element;
    };
    audio.audioTrack().push_back(onStep(0, 0)); // 500
    audio.audioTrack().push_back(onStep(0, 0)); // taken: after the end, 4500
    // Both this and the second track want the end at 4500. The second came first and plays 1000
    // ms, so this one moves to 5500.
    audio.audioTrack().push_back(AudioElement(wav, L"", 0, 1000)); // 4500 is taken now: 5500
    // Index 3 is past the last step and is taken as 1, which gives 1500 + 10.
    audio.audioTrack().push_back(onStep(3, 10)); // the slide's last step: 1510
    // 4530 lies within the second track's playing time, but only equal starts are a conflict, so
    // it stays.
    audio.audioTrack().push_back(AudioElement(wav, L"unknown", 30, 1000)); // no such slide: from the end, 4530
    narration.audioTracks(audio);
    xml::videoTracksCT videos;
    const std::wstring mkv = media.Matroska("clip.mkv", {});
    xml::videoTrackCT video(FileOf(mkv), L"s0", 0, 2000, xml::videoCT(64, 48));
    video.stepIndex(0);
    videos.videoTrack().push_back(video);
    narration.videoTracks(videos);
    document.narration(narration);
    StoreDocument(document);

    const auto model = Load();
    EXPECT_EQ(AudioStarts(*model), (std::vector<std::uint32_t>{500, 4500, 5500, 1510, 4530}));
    // The first audio track starts at 500 too; the rule holds among audio tracks and among video
    // tracks, not between them.
    EXPECT_EQ(model->GetNarration()->GetVideoTracks()->GetTrack(0)->GetStartTime(), 500u);
}

TEST_F(CPresentationInfoStoreTest, LoadRefusesSlideListsWithRepeatedApplicationSlideIds)
{
    AddTwoSlides();
    xml::slidesCT slides = StoreSlideIds();
    // The stored ids s0 and s1 still differ, so it is the repeated pptId alone that has to be
    // refused.
    slides.slide()[1].pptId(slides.slide()[0].pptId());
    xml::presentationCT document;
    document.slides(slides);
    StoreDocument(document);
    try {
        Load();
        FAIL() << "loaded";
    } catch (const CException& e) {
        EXPECT_STREQ(e.what(), "not unique ppt ids");
    }
}

TEST_F(CPresentationInfoStoreTest, AFileInTheResourceFolderIsFoundThereByName)
{
    AddTwoSlides();
    serializer = Open();
    // The folder belongs to the presentation rather than to this serializer: the later Load opens
    // another one and finds the same path.
    const boost::shared_ptr<CResourceFolder> folder = GetResourceFolder(serializer);
    const std::wstring recorded = folder->GetSubfolderPath(CResourceFolder::kAudio) + L"take.wav";
    std::string linuxPath;
    ASSERT_TRUE(win32::ToLinuxPath(recorded, linuxPath));
    fixtures::WriteWav(linuxPath, {2, 48000, 1, 2.0, false});
    const auto model = Load();
    model->GetNarration()->GetAudioTracks()->Add(
        boost::make_shared<media::CAudioTrack>(recorded, 100, 2000, 0, 0, 2, 48000));
    Save(*model);

    auto document = StoredDocument();
    // A reference into `document`, so the changes below alter what is stored again. The document
    // has to outlive it.
    xml::pathCT& path = document->narration()->audioTracks()->audioTrack()[0].file().path();
    EXPECT_EQ(std::wstring(*path.resource()), L"take.wav");
    EXPECT_EQ(std::wstring(*path.relative()), L"talk\\audio\\take.wav");
    // Found by its name alone, wherever the stored paths point.
    path.full(L"Z:\\nowhere\\take.wav");
    // The full and relative paths now lead nowhere, leaving the resource name as the one usable
    // hint.
    path.relative(L"nowhere\\take.wav");
    StoreDocument(*document);
    const auto tracks = Load()->GetNarration()->GetAudioTracks();
    ASSERT_EQ(tracks->GetCount(), 1u);
    EXPECT_EQ(tracks->GetTrack(0)->GetPath(), recorded);
}

TEST_F(CPresentationInfoStoreTest, TheModelSurvivesSavingAndReopeningThePresentationFile)
{
    std::string linuxDeck;
    const std::wstring deck = media.Path("deck.pptx");
    ASSERT_TRUE(win32::ToLinuxPath(deck, linuxDeck));
    fixture::WriteZip(linuxDeck, fixture::Parts());
    // Opens the deck from disk and puts its serializer in the fixture's member, so that Save
    // writes to this deck and not to talk.pptx. The test uses it once before and once after
    // saving.
    const auto open = [&] {
        CComPtr<PowerPoint::_Presentation> opened;
        BSTR name = SysAllocString(deck.c_str());
        const HRESULT hr = application->Presentations().Open(name, PowerPoint::msoFalse, PowerPoint::msoFalse,
                                                             PowerPoint::msoFalse, &opened);
        SysFreeString(name);
        EXPECT_EQ(hr, S_OK) << std::string(application->LastError().begin(), application->LastError().end());
        serializer.reset(new CSerializerPresentation(genswf::CPptPresentation::Create(opened)));
        return CPresentationInfoStore::Load(serializer);
    };

    auto model = open();
    // Stops the test here if there is no second slide, since GetSlide(1) is used below.
    ASSERT_GT(model->GetSlides()->GetCount(), 1u);
    AddAudio(*model, 100, 50, 0);
    const std::wstring mkv = media.Matroska("clip.mkv", {});
    const media::CMediaFileInfo clip = media::GetMediaFileInfo(mkv);
    // The place is taken from the deck's own timing, 10 ms into the second slide, so it does not
    // depend on how long the first one lasts.
    auto video = boost::make_shared<media::CVideoTrack>(mkv, model->GetSlides()->GetSlide(1).GetStartTime() + 10,
                                                        clip.GetDuration(), 0, 0, 64, 48, 1.0);
    video->SetAudio(2, 48000);
    model->GetNarration()->GetVideoTracks()->Add(video);
    const std::vector<std::wstring> before = Describe(*model);
    Save(*model);
    // The line before put the model into the open presentation; this one writes the presentation
    // to its file. Without it the reopened deck would lack the tracks.
    serializer->Save();
    // Drops the open presentations, so that the next open has to take the model from the file.
    application->Presentations().Clear();

    EXPECT_EQ(Describe(*open()), before);
}

} // namespace
