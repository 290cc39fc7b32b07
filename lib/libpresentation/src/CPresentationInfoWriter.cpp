/*
 * Turns the slides and the narration of the model into an XML document and stores it in a tag of
 * the presentation. Build computes the whole text first, and Store then changes the presentation.
 * Both use slideIds_: the ids go into the document's slide and track elements and then into the
 * slide tags, which is how a track's stored position is tied to its slide. A track that throws a
 * CException while its element is built is left out, but the same exception elsewhere in Build
 * ends the save.
 */
#include "CPresentationInfoWriter.h"

#include "PresentationInfoXml.h"
#include "SlideTags.h"
#include "StoreTags.h"

#include <libpresentation/Exception.h>
#include <libpresentation/IAudioStream.h>
#include <libpresentation/IAudioTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISerializerPresentation.h>
#include <libpresentation/ISerializerSlide.h>
#include <libpresentation/ISerializerTags.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoStream.h>
#include <libpresentation/IVideoTrack.h>
#include <libpresentation/IVideoTracks.h>
#include <libpresentation/MediaFileReferences.h>
#include <libpresentation/ResourceFolder.h>
#include <libpresentation/ResourceFolderFinder.h>

#include <dvkutils/path_utils.h>
#include <dvkutils/string_utils.h>

#include <sstream>

namespace libpresentation {

CPresentationInfoWriter::CPresentationInfoWriter(ISerializerPresentation& serializer) : serializer_(serializer) {}

CPresentationInfoWriter::~CPresentationInfoWriter() = default;

void CPresentationInfoWriter::Write(const IPresentation& presentation)
{
    const std::wstring document = Build(presentation);
    Store(*presentation.GetSlides(), document);
}

std::wstring CPresentationInfoWriter::Build(const IPresentation& presentation)
{
    const ISlides& slides = *presentation.GetSlides();
    // Model slides and presentation slides are paired by index from here on, so unequal counts
    // would give values to the wrong slide or run past the end.
    if (slides.GetCount() != serializer_.GetSlideCount())
        ThrowException(L"model slide count not equal presentation slide count");
    // The ids and the resource folder must be in place before the elements are written, since
    // WriteSlides, WriteTrackCommon and WriteFileReferences read them.
    AssignSlideIds(slides.GetCount());
    resourceFolder_ = CResourceFolderFinder(serializer_).Find();

    xml::presentationCT document;
    WriteSlides(slides, document);
    WriteNarration(presentation, document);

    std::ostringstream text;
    xml::presentationWrite(text, document, xml_schema::namespace_infomap(), L"UTF-8", 0);
    return dvkutils::utf8_to_wide(text.str());
}

void CPresentationInfoWriter::AssignSlideIds(unsigned int count)
{
    slideIds_.clear();
    for (unsigned int i = 0; i < count; ++i)
        slideIds_.push_back(GenerateGuid());
}

void CPresentationInfoWriter::WriteSlides(const ISlides& slides, xml::presentationCT& document) const
{
    if (slides.GetCount() == 0)
        return;
    xml::slidesCT elements;
    for (unsigned int i = 0; i < slides.GetCount(); ++i) {
        const ISlide& slide = slides.GetSlide(i);
        const std::uint32_t transition = slide.GetTransitionDuration();
        // The transition is taken out of the stored duration and kept beside it: a slide of 5000
        // with a transition of 700 is stored as 4300 and 700.
        xml::slideCT element(slideIds_[i], serializer_.GetSlide(i).GetSlideId(), slide.GetDuration() - transition);
        element.transitionDuration(transition);
        elements.slide().push_back(element);
    }
    document.slides(elements);
}

void CPresentationInfoWriter::WriteNarration(const IPresentation& presentation, xml::presentationCT& document) const
{
    const INarration& narration = *presentation.GetNarration();
    const bool hasAudio = narration.GetAudioTracks()->GetCount() > 0;
    const bool hasVideo = narration.GetVideoTracks()->GetCount() > 0;
    // Without any track the document gets no narration element at all, not an empty one.
    if (!hasAudio && !hasVideo)
        return;
    xml::narrationCT element;
    if (hasAudio)
        WriteAudioTracks(presentation, element);
    if (hasVideo)
        WriteVideoTracks(presentation, element);
    document.narration(element);
}

void CPresentationInfoWriter::WriteAudioTracks(const IPresentation& presentation, xml::narrationCT& narration) const
{
    const auto tracks = presentation.GetNarration()->GetAudioTracks();
    xml::audioTracksCT elements;
    for (unsigned int i = 0; i < tracks->GetCount(); ++i) {
        const media::IAudioTrack& track = *tracks->GetTrack(i);
        try {
            const media::IAudioStream& stream = track.GetAudioStream();
            // The empty slide id and the start time 0 only fill the constructor's required
            // arguments; WriteTrackCommon replaces both.
            xml::audioTrackCT element(WriteFileReferences(track.GetPath(), CResourceFolder::kAudio), L"", 0,
                                      track.GetMediaDuration(),
                                      xml::audioCT(static_cast<std::uint32_t>(stream.GetChannels()),
                                                   static_cast<std::uint32_t>(stream.GetSampleRate())));
            WriteTrackCommon(track, *presentation.GetSlides(), element);
            // Added only once complete, so a track that throws halfway leaves no partial element
            // in the list.
            elements.audioTrack().push_back(element);
        } catch (const CException&) {
            // That track is left out; the others are stored.
        }
    }
    narration.audioTracks(elements);
}

void CPresentationInfoWriter::WriteVideoTracks(const IPresentation& presentation, xml::narrationCT& narration) const
{
    const auto tracks = presentation.GetNarration()->GetVideoTracks();
    xml::videoTracksCT elements;
    for (unsigned int i = 0; i < tracks->GetCount(); ++i) {
        const media::IVideoTrack& track = *tracks->GetTrack(i);
        try {
            boost::shared_ptr<media::IVideoStream> stream;
            track.GetVideoStream(stream, 0);
            xml::videoCT video(stream->GetWidth(), stream->GetHeight());
            // Square pixels are the unwritten case; only another ratio is stored.
            if (stream->GetPixelAspect() != 1.0)
                video.par(stream->GetPixelAspect());
            xml::videoTrackCT element(WriteFileReferences(track.GetPath(), CResourceFolder::kVideo), L"", 0,
                                      track.GetMediaDuration(), video);
            WriteTrackCommon(track, *presentation.GetSlides(), element);
            WriteVideoExtras(track, stream->GetWidth(), stream->GetHeight(), element);
            elements.videoTrack().push_back(element);
        } catch (const CException&) {
            // That track is left out; the others are stored.
        }
    }
    narration.videoTracks(elements);
}

xml::fileCT CPresentationInfoWriter::WriteFileReferences(const std::wstring& path, unsigned int kind) const
{
    // The path is stored in up to three forms. The given one is always there, the relative one
    // needs a presentation that has a full name to be relative to, and the resource name needs the
    // file to lie in the resource folder.
    xml::pathCT paths(path);
    const std::wstring fullName = serializer_.GetFullName();
    if (!fullName.empty())
        paths.relative(dvkutils::make_relative_path(path, dvkutils::get_parent_folder(fullName)));
    const std::wstring name = dvkutils::get_file_name(path);
    // A matching name is not enough, because the resource folder may hold a different file of the
    // same name. The path found there must be the track's own.
    if (resourceFolder_ && resourceFolder_->GetExistingResourcePath(kind, name) == path)
        paths.resource(name);

    std::uint64_t size = 0;
    std::int64_t time = 0;
    try {
        GetFileInfo(path, size, time);
    } catch (const CException&) {
        // A file that is missing now (an unplugged drive) keeps its track: no
        // size and no time make the next load examine the file afresh, and
        // leave the track out only if the file is still missing then.
        return xml::fileCT(paths, 0, L"");
    }
    // Unlike a missing file, an empty one throws out of this method, and the caller then leaves
    // the track out. The same goes for a time that cannot be formatted.
    if (size == 0)
        ThrowException(L"empty media file");
    std::wstring modifyTime;
    if (!FormatXmlDateTime(time, modifyTime))
        ThrowException(L"media file time");
    return xml::fileCT(paths, size, modifyTime);
}

void CPresentationInfoWriter::WriteTrackCommon(const media::IMediaTrack& track, const ISlides& slides,
                                               xml::trackCT& element) const
{
    const STrackPlacement placement = PlaceTrack(track, slides);
    // An empty slide id marks a track that no slide holds; its start time is then the offset past
    // the end of the slides.
    element.slideId(placement.slideIndex == kNoIndex ? std::wstring() : slideIds_[placement.slideIndex]);
    element.startTime(placement.offset);
    if (placement.stepIndex != kNoIndex)
        element.stepIndex(placement.stepIndex);
    element.volume(track.GetVolume());
    // Either trim being set writes both, so a trim at the end alone is stored with a start of 0.
    if (track.GetTrimStart() != 0 || track.GetTrimEnd() != 0) {
        xml::trimCT trim;
        trim.start(track.GetTrimStart());
        trim.end(track.GetTrimEnd());
        element.trim(trim);
    }
}

void CPresentationInfoWriter::WriteVideoExtras(const media::IVideoTrack& track, std::uint32_t width,
                                               std::uint32_t height, xml::videoTrackCT& element)
{
    std::uint32_t left = 0;
    std::uint32_t top = 0;
    std::uint32_t cropWidth = 0;
    std::uint32_t cropHeight = 0;
    track.GetCrop(left, top, cropWidth, cropHeight);
    // For a 1920 x 1080 picture with a crop of 1600 x 900 at left 100 and top 50, the margins are
    // 100, 50, 220 on the right and 130 at the bottom. A crop that covers the full picture is not
    // stored.
    if (left != 0 || top != 0 || cropWidth != width || cropHeight != height) {
        // Stored as margins; the track keeps its crop inside the picture.
        xml::cropCT crop;
        crop.left(left);
        crop.top(top);
        crop.right(width - left - cropWidth);
        crop.bottom(height - top - cropHeight);
        element.crop(crop);
    }
    if (track.HasAudio()) {
        const media::IAudioStream& sound = track.GetAudioStream();
        element.audio(xml::audioCT(static_cast<std::uint32_t>(sound.GetChannels()),
                                   static_cast<std::uint32_t>(sound.GetSampleRate())));
    }
}

// Take slides at 0 to 5000 and 5000 to 9000, the second with steps starting at 5700 and 7000. A
// track at 7500 gets slide 1, step 1 and offset 500. One at 5300 comes before the first step, so
// it gets slide 1, no step and offset 300. One at 9500 gets no slide and offset 500.
STrackPlacement CPresentationInfoWriter::PlaceTrack(const media::IMediaTrack& track, const ISlides& slides)
{
    const std::uint32_t start = track.GetStartTime();
    STrackPlacement placement;
    for (unsigned int i = 0; i < slides.GetCount(); ++i) {
        const ISlide& slide = slides.GetSlide(i);
        // The end is exclusive, so a track that starts exactly where two slides meet belongs to
        // the later one. A slide of zero length never matches.
        if (slide.GetStartTime() > start || start >= slide.GetEndTime())
            continue;
        placement.slideIndex = i;
        placement.offset = start - slide.GetStartTime();
        const ISlideAnimationSteps& steps = slide.GetAnimationSteps();
        // Each step that has begun overwrites the one before, and the first later step ends the
        // loop. This relies on the steps being in order of start time.
        for (unsigned int j = 0; j < steps.GetCount() && steps.GetStep(j).GetStartTime() <= start; ++j) {
            placement.stepIndex = j;
            placement.offset = start - steps.GetStep(j).GetStartTime();
        }
        return placement;
    }
    const std::uint32_t total = slides.GetDuration();
    // The times are unsigned, so a start that no slide holds but that is not past the end gives 0
    // and not a huge wrapped value.
    placement.offset = start > total ? start - total : 0;
    return placement;
}

void CPresentationInfoWriter::Store(const ISlides& slides, const std::wstring& document)
{
    for (unsigned int i = 0; i < slides.GetCount(); ++i) {
        ISerializerSlide& serializer = serializer_.GetSlide(i);
        WriteSlideAdvance(slides.GetSlide(i), serializer);
        WriteSlideTiming(slides.GetSlide(i), serializer);
    }
    // A second loop, so that no id changes until the timings of all slides are written. If one of
    // those writes throws, the slides still carry the ids that the previously stored document
    // refers to.
    for (unsigned int i = 0; i < slides.GetCount(); ++i)
        serializer_.GetSlide(i).GetTags().SetTag(kTagSlideId, slideIds_[i]);
    serializer_.GetTags().SetTag(kTagPresentationInfo, document);
}

} // namespace libpresentation
