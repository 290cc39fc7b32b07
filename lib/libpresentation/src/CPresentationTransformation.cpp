/*
 * Rebuilds a presentation's narration from the tags saved in it. Load creates the model, reads the
 * current slide list and the stored document, and turns each stored track into a pair: a model
 * track, and a transform track that the controller keeps under the stored slide index.
 * DiffSlideLists then replays the changes between the stored and the current list on that
 * controller, so placements follow their slides. Only after that can ApplyTransformTracks turn
 * slide, step and offset into timeline starts, with modelTracks_ joining the two halves. Without a
 * readable document the media come from per-slide tags, placed directly by current slide index.
 */
#include "CPresentationTransformation.h"

#include "CPresentation.h"
#include "DiffSlideLists.h"
#include "PresentationInfoXml.h"
#include "SlideTags.h"
#include "StoreTags.h"
#include "Times.h"
#include "TransformTracks.h"

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CMediaFileInfo.h>
#include <libpresentation/CVideoTrack.h>
#include <libpresentation/Exception.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/ISerializerPresentation.h>
#include <libpresentation/ISerializerSlide.h>
#include <libpresentation/ISerializerTags.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoTracks.h>
#include <libpresentation/MediaFileReferences.h>
#include <libpresentation/ResourceFolder.h>
#include <libpresentation/ResourceFolderFinder.h>

#include <libmedia/Exception.h>

#include <dvkutils/path_utils.h>
#include <dvkutils/string_utils.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <set>
#include <sstream>

namespace libpresentation {

namespace {

/// The media facts of a stored file: read afresh when the file changed since it
/// was stored, else taken from the document without opening the file.
template <typename Stored>
media::CMediaFileInfo ReadMediaFacts(const std::wstring& path, const xml::trackCT& element, Stored stored)
{
    // Opening the file may throw, so the loads that call this run inside DropTrackOnFailure. The
    // stored facts come as a callable, so they are built only when they are used.
    if (IsMediaFileChanged(path, element.file()))
        return media::GetMediaFileInfo(path);
    return stored();
}

/// Runs one track's load; a failure of that track leaves it out, and the
/// others load.
template <typename Load>
void DropTrackOnFailure(Load load)
{
    // Only these two exception types are swallowed; anything else, such as std::bad_alloc, leaves
    // Load. The loads read the media facts before they touch the controller or the model, so an
    // unreadable file leaves nothing half added.
    try {
        load();
    } catch (const CException&) {
    } catch (const libmedia::CException&) {
    }
}

// The stored value may lie outside the range: 2.5 becomes 2.0 and -0.3 becomes 0.0.
double ReadVolume(const xml::trackCT& element)
{
    return std::clamp(static_cast<double>(element.volume()), 0.0, 2.0);
}

} // namespace

CPresentationTransformation::CPresentationTransformation(const boost::shared_ptr<ISerializerPresentation>& serializer)
    : serializer_(serializer)
{
}

CPresentationTransformation::~CPresentationTransformation() = default;

boost::shared_ptr<IPresentation> CPresentationTransformation::Load()
{
    // The maps and the controller filled from here on are not cleared for a second run, so one
    // object serves one Load.
    presentation_ = boost::make_shared<CPresentation>(serializer_);
    const SlideList current = ReadCurrentSlideList();
    // Two kinds of track are created in this class, kAudio and kVideo.
    controller_ = boost::make_shared<CTransformController>(2);

    std::wstring text;
    serializer_->GetTags().GetTag(kTagPresentationInfo, text);
    // Stays true when the tag is empty or cannot be parsed. A document that was read turns it off
    // even if it holds no narration, so the slide tags cannot bring back media that the document
    // no longer lists.
    bool importLegacy = true;
    SlideList stored;
    if (!text.empty()) {
        try {
            std::istringstream input(dvkutils::wide_to_utf8(text));
            // The schema is not enforced here, so numbers can be out of range for the medium; that
            // is why ReadVolume, ReadTrim and ReadCrop clamp what they read.
            const std::unique_ptr<xml::presentationCT> document =
                xml::presentation(input, xml_schema::flags::dont_validate);
            if (document->slides()) {
                // Must be filled before the tracks are loaded, because FindStoredSlideIndex looks
                // their slide ids up in it.
                IndexStoredSlideIds(*document->slides());
                stored = ReadStoredSlideList(*document->slides());
            }
            if (document->narration()) {
                const xml::narrationCT& narration = *document->narration();
                if (narration.audioTracks())
                    for (const xml::audioTrackCT& element : narration.audioTracks()->audioTrack())
                        DropTrackOnFailure([&] { LoadAudioTrack(element); });
                if (narration.videoTracks())
                    for (const xml::videoTrackCT& element : narration.videoTracks()->videoTrack())
                        DropTrackOnFailure([&] { LoadVideoTrack(element); });
            }
            importLegacy = false;
        } catch (const xsd::cxx::tree::exception<wchar_t>&) {
            // Not a stored document: the slides as they are, and the older slide tags.
        }
    }

    CTransformationListener listener(*controller_);
    // Comes after the document's tracks are created, since their slide indexes are positions in
    // the stored list and have to be carried over to the current one. With nothing stored the list
    // is empty and each current slide counts as new.
    DiffSlideLists(listener, stored, current);
    // Follows the diff because these tracks are created with current slide indexes, which the
    // replayed edits would otherwise shift.
    if (importLegacy)
        ImportLegacySlideMedia();
    ApplyTransformTracks();
    return presentation_;
}

SlideList CPresentationTransformation::ReadCurrentSlideList() const
{
    SlideList slides;
    for (unsigned int i = 0; i < serializer_->GetSlideCount(); ++i) {
        const ISerializerSlide& slide = serializer_->GetSlide(i);
        std::wstring id;
        slide.GetTags().GetTag(kTagSlideId, id);
        // The same pair as in ReadStoredSlideList, tagged id first and the application's slide id
        // second, so that the diff compares like with like.
        slides.emplace_back(id, slide.GetSlideId());
    }
    return slides;
}

void CPresentationTransformation::IndexStoredSlideIds(const xml::slidesCT& slides)
{
    // Slides with an empty id are not indexed but still counted, so an index is a position in the
    // list from ReadStoredSlideList: the ids A, empty, B give B the index 2. If an id occurs
    // twice, the later slide wins.
    for (std::size_t i = 0; i < slides.slide().size(); ++i) {
        const std::wstring& id = slides.slide()[i].id();
        if (!id.empty())
            storedSlideIndexes_[id] = static_cast<std::uint32_t>(i);
    }
}

SlideList CPresentationTransformation::ReadStoredSlideList(const xml::slidesCT& slides)
{
    SlideList list;
    for (const xml::slideCT& slide : slides.slide())
        list.emplace_back(slide.id(), slide.pptId());
    return list;
}

void CPresentationTransformation::LoadAudioTrack(const xml::audioTrackCT& element)
{
    const std::wstring path = ResolveStoredPath(element.file().path(), CResourceFolder::kAudio);
    // A file that is not found is no error: the track is left out of the model.
    if (path.empty())
        return;
    const media::CMediaFileInfo info = ReadMediaFacts(path, element, [&] {
        return media::CMediaFileInfo(element.duration(), element.audio().channels(), element.audio().sampleRate());
    });
    std::uint32_t trimStart = 0;
    std::uint32_t trimEnd = 0;
    // Trimmed against the facts in use, not the stored duration, because a changed file may have
    // become shorter than the stored trims.
    ReadTrim(element, info.GetDuration(), trimStart, trimEnd);
    // A track whose slide id is empty or unknown is kept. It gets kNoIndex for slide and step, and
    // ApplyTransformTracks then places it from the end of the timeline.
    const std::uint32_t slide = FindStoredSlideIndex(element.slideId());
    AddAudioTrack(slide, ReadStep(element, slide), element.startTime(), path, info, trimStart, trimEnd,
                  ReadVolume(element));
}

void CPresentationTransformation::LoadVideoTrack(const xml::videoTrackCT& element)
{
    const std::wstring path = ResolveStoredPath(element.file().path(), CResourceFolder::kVideo);
    if (path.empty())
        return;
    const media::CMediaFileInfo info = ReadMediaFacts(path, element, [&] {
        const xml::videoCT& video = element.video();
        // A document without a pixel aspect is taken to have square pixels.
        const double pixelAspect = video.par() ? static_cast<double>(*video.par()) : 1.0;
        // The constructor without sound values is needed here, as AddVideoTrack asks HasAudio
        // before it sets channels and sample rate.
        if (!element.audio())
            return media::CMediaFileInfo(element.duration(), video.width(), video.height(), pixelAspect);
        return media::CMediaFileInfo(element.duration(), video.width(), video.height(), pixelAspect,
                                     element.audio()->channels(), element.audio()->sampleRate());
    });
    std::uint32_t trimStart = 0;
    std::uint32_t trimEnd = 0;
    ReadTrim(element, info.GetDuration(), trimStart, trimEnd);
    std::uint32_t left = 0;
    std::uint32_t top = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Uses the picture size of the file as it is now, so a crop stored for a larger picture is cut
    // down to fit.
    ReadCrop(element, info.GetWidth(), info.GetHeight(), left, top, width, height);
    const std::uint32_t slide = FindStoredSlideIndex(element.slideId());
    AddVideoTrack(slide, ReadStep(element, slide), element.startTime(), path, info, trimStart, trimEnd,
                  ReadVolume(element), left, top, width, height);
}

std::wstring CPresentationTransformation::ResolveStoredPath(const xml::pathCT& path, unsigned int kind)
{
    // The resource folder is tried first. A resource name that has no file there is not final: the
    // search goes on with the stored paths.
    if (path.resource() && !path.resource()->empty() && ResourceFolder()) {
        const std::wstring found = ResourceFolder()->GetExistingResourcePath(kind, *path.resource());
        if (!found.empty())
            return found;
    }
    // The relative path is only a helper for the full one; without a full path the search ends
    // here.
    if (path.full().empty())
        return {};
    return ResolveMediaPath(path.full(), path.relative() ? std::wstring(*path.relative()) : std::wstring(),
                            PresentationFolder());
}

std::uint32_t CPresentationTransformation::FindStoredSlideIndex(const std::wstring& slideId) const
{
    if (slideId.empty())
        return kNoIndex;
    const auto found = storedSlideIndexes_.find(slideId);
    return found == storedSlideIndexes_.end() ? kNoIndex : found->second;
}

std::uint32_t CPresentationTransformation::ReadStep(const xml::trackCT& element, std::uint32_t slide) const
{
    // A missing step is not the same as step 0: with kNoIndex the track is placed from the slide's
    // start, with an index from the start of that step.
    return slide != kNoIndex && element.stepIndex() ? static_cast<std::uint32_t>(*element.stepIndex()) : kNoIndex;
}

void CPresentationTransformation::ReadTrim(const xml::trackCT& track, std::uint32_t duration, std::uint32_t& start,
                                           std::uint32_t& end)
{
    start = 0;
    end = 0;
    if (!track.trim())
        return;
    // A duration of 0 would wrap round here, hence the precondition of at least 1. With a duration
    // of 1000, a start of 1200 becomes 999; that leaves 1, so an end of 300 becomes 0 and 1 ms
    // still plays.
    start = std::min<std::uint32_t>(track.trim()->start(), duration - 1);
    end = track.trim()->end();
    // Compared with what is left after the start, as start + end may not fit.
    if (end >= duration - start)
        end = duration - start - 1;
}

void CPresentationTransformation::ReadCrop(const xml::videoTrackCT& track, std::uint32_t width, std::uint32_t height,
                                           std::uint32_t& left, std::uint32_t& top, std::uint32_t& cropWidth,
                                           std::uint32_t& cropHeight)
{
    left = 0;
    top = 0;
    cropWidth = width;
    cropHeight = height;
    if (!track.crop())
        return;
    // Margins wider than the picture leave a negative width, which is clamped
    // like every other value that does not fit, never refused.
    const auto clamp = [](std::int64_t size, std::int64_t start, std::int64_t end, std::uint32_t& origin,
                          std::uint32_t& extent) {
        // Taken from the margins as stored, before start is corrected, and in signed 64 bits, so
        // margins that are too wide go below zero instead of wrapping. For a size of 640 with
        // margins 600 and 100 this is -60, which ends as origin 600 and extent 1; a start of 700
        // would end as origin 639 and extent 1.
        std::int64_t length = size - start - end;
        if (start >= size)
            start = size - 1;
        if (length < 1)
            length = 1;
        // A negative end margin would reach past the edge: size 100, start 0 and end -20 give 120,
        // cut back to 100.
        if (start + length > size)
            length = size - start;
        origin = static_cast<std::uint32_t>(start);
        extent = static_cast<std::uint32_t>(length);
    };
    const xml::cropCT& crop = *track.crop();
    // Margins go in, an origin and a size come out: 640 wide with 100 cut left and 40 cut right
    // gives left 100 and width 500.
    clamp(width, crop.left(), crop.right(), left, cropWidth);
    clamp(height, crop.top(), crop.bottom(), top, cropHeight);
}

void CPresentationTransformation::AddAudioTrack(std::uint32_t slide, std::uint32_t step, std::uint32_t offset,
                                                const std::wstring& path, const media::CMediaFileInfo& info,
                                                std::uint32_t trimStart, std::uint32_t trimEnd, double volume)
{
    // The trims together must not exceed the duration, since the playing length handed to the
    // controller is an unsigned difference: 10000 with trims of 1000 and 2000 plays 7000.
    const std::uint32_t duration = info.GetDuration();
    auto track = boost::make_shared<media::CAudioTrack>(path, 0, duration, trimStart, trimEnd,
                                                        static_cast<int>(info.GetChannels()),
                                                        static_cast<int>(info.GetSampleRate()));
    track->SetVolume(volume);
    // The model track is complete before its stored placement counts.
    const TransformTrackPtr transform =
        controller_->CreateTrack(slide, step, offset, duration - trimStart - trimEnd, CTransformController::kAudio);
    // This entry is how ApplyTransformTracks finds the model track; a transform without one is
    // skipped and sets no start.
    modelTracks_[transform] = track;
    presentation_->GetNarration()->GetAudioTracks()->Add(track);
}

void CPresentationTransformation::AddVideoTrack(std::uint32_t slide, std::uint32_t step, std::uint32_t offset,
                                                const std::wstring& path, const media::CMediaFileInfo& info,
                                                std::uint32_t trimStart, std::uint32_t trimEnd, double volume,
                                                std::uint32_t left, std::uint32_t top, std::uint32_t width,
                                                std::uint32_t height)
{
    const std::uint32_t duration = info.GetDuration();
    auto track = boost::make_shared<media::CVideoTrack>(path, 0, duration, trimStart, trimEnd, info.GetWidth(),
                                                        info.GetHeight(), info.GetPixelAspect());
    track->SetVolume(volume);
    // Expects a rectangle inside the picture. An uncropped video passes the whole picture, as
    // ReadCrop does when no crop is stored.
    track->SetCrop(left, top, width, height);
    if (info.HasAudio())
        track->SetAudio(static_cast<int>(info.GetChannels()), static_cast<int>(info.GetSampleRate()));
    const TransformTrackPtr transform =
        controller_->CreateTrack(slide, step, offset, duration - trimStart - trimEnd, CTransformController::kVideo);
    modelTracks_[transform] = track;
    presentation_->GetNarration()->GetVideoTracks()->Add(track);
}

void CPresentationTransformation::ImportLegacySlideMedia()
{
    const std::wstring base = PresentationFolder();
    const boost::shared_ptr<CResourceFolder> folder = ResourceFolder();
    // Searches in the same order as ResolveStoredPath, resource folder before paths, but takes the
    // names from three slide tags.
    const auto resolve = [&](const ISerializerTags& tags, const wchar_t* fullTag, const wchar_t* relativeTag,
                             const wchar_t* resourceTag, unsigned int kind) {
        std::wstring full;
        std::wstring relative;
        std::wstring resource;
        tags.GetTag(fullTag, full);
        tags.GetTag(relativeTag, relative);
        tags.GetTag(resourceTag, resource);
        std::wstring path;
        if (folder)
            path = folder->GetExistingResourcePath(kind, resource);
        return path.empty() ? ResolveMediaPath(full, relative, base) : path;
    };

    const ISlides& slides = *presentation_->GetSlides();
    // Slide i of the model and slide i of the serializer must be the same slide, as the length
    // comes from one and the tags from the other.
    for (unsigned int i = 0; i < slides.GetCount(); ++i) {
        const ISlide& slide = slides.GetSlide(i);
        // The slide's time without its transition: 6000 with a transition of 1000 leaves 5000 for
        // the media.
        const std::uint32_t limit = slide.GetDuration() - slide.GetTransitionDuration();
        const ISerializerTags& tags = serializer_->GetSlide(i).GetTags();
        const std::wstring video =
            resolve(tags, kTagVideoFullPath, kTagVideoRelativePath, kTagVideoResource, CResourceFolder::kVideo);
        const std::wstring audio =
            resolve(tags, kTagAudioFullPath, kTagAudioRelativePath, kTagAudioResource, CResourceFolder::kAudio);
        // Video and sound are guarded separately, so a broken video does not cost the slide its
        // sound.
        if (!video.empty())
            DropTrackOnFailure([&] { AddLegacyVideoTrack(video, i, limit); });
        if (!audio.empty())
            DropTrackOnFailure([&] { AddLegacyAudioTrack(audio, i, limit); });
    }
}

void CPresentationTransformation::AddLegacyVideoTrack(const std::wstring& path, std::uint32_t slide,
                                                      std::uint32_t limit)
{
    const media::CMediaFileInfo info = media::GetMediaFileInfo(path);
    // The medium plays no longer than the slide's steps.
    const std::uint32_t trimEnd = info.GetDuration() > limit ? info.GetDuration() - limit : 0;
    // The tags supply no trim, crop or volume, so the track starts at step 0 without offset,
    // uncropped and at volume 1.0.
    AddVideoTrack(slide, 0, 0, path, info, 0, trimEnd, 1.0, 0, 0, info.GetWidth(), info.GetHeight());
}

void CPresentationTransformation::AddLegacyAudioTrack(const std::wstring& path, std::uint32_t slide,
                                                      std::uint32_t limit)
{
    const media::CMediaFileInfo info = media::GetMediaFileInfo(path);
    // With a limit of 4000 a sound of 10000 loses its last 6000, while one of 3000 is left whole.
    const std::uint32_t trimEnd = info.GetDuration() > limit ? info.GetDuration() - limit : 0;
    AddAudioTrack(slide, 0, 0, path, info, 0, trimEnd, 1.0);
}

void CPresentationTransformation::ApplyTransformTracks()
{
    const ISlides& slides = *presentation_->GetSlides();
    const std::uint32_t total = slides.GetDuration();
    for (unsigned int kind = 0; kind < controller_->GetKindCount(); ++kind) {
        // Two tracks of one kind never begin together: a later one goes after
        // everything placed so far.
        std::set<std::uint32_t> used;
        // Begins at the end of the slides, so a displaced track lands behind the last one. With a
        // total of 60000 and three tracks wanting 5000, the first gets it, the second goes to
        // 60000 and, being 4000 long, moves the cursor to 64000, where the third goes. Only equal
        // starts are resolved; tracks that merely overlap stay where they are.
        std::uint32_t cursor = total;
        for (const TransformTrackPtr& transform : controller_->GetTrackList(kind).GetTracks()) {
            const auto found = modelTracks_.find(transform);
            if (found == modelTracks_.end())
                continue;
            std::uint32_t from = total;
            // A transform without a slide keeps total as its base, so its offset counts from the
            // end of the last slide.
            if (transform->HasSlide()) {
                const ISlide& slide = slides.GetSlide(transform->slideIndex_);
                from = slide.GetStartTime();
                if (transform->stepIndex_ != kNoIndex) {
                    // The slide may have fewer steps now than when the track was stored: step 4 on
                    // a slide with three steps becomes step 2, the last. This relies on at least
                    // one step, as the count minus 1 would wrap at zero.
                    const ISlideAnimationSteps& steps = slide.GetAnimationSteps();
                    from = steps.GetStep(std::min(transform->stepIndex_, steps.GetCount() - 1)).GetStartTime();
                }
            }
            std::uint32_t start = AddTimes(transform->offset_, from);
            if (used.count(start) != 0)
                start = cursor;
            used.insert(start);
            media::IMediaTrack& track = *found->second;
            track.SetStartTime(start);
            cursor = std::max(cursor, AddTimes(start, track.GetDuration()));
        }
    }
}

const boost::shared_ptr<CResourceFolder>& CPresentationTransformation::ResourceFolder()
{
    // The flag is separate from the pointer because finding no folder is a valid result, which
    // must not start the search again on each call.
    if (!resourceFolderLooked_) {
        resourceFolderLooked_ = true;
        resourceFolder_ = CResourceFolderFinder(*serializer_).Find();
    }
    return resourceFolder_;
}

std::wstring CPresentationTransformation::PresentationFolder() const
{
    // The full name is empty for a presentation without a path, and the folder is then empty too.
    const std::wstring fullName = serializer_->GetFullName();
    return fullName.empty() ? std::wstring() : dvkutils::get_parent_folder(fullName);
}

} // namespace libpresentation
