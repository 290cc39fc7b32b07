#pragma once

#include "SlideDescriptor.h"

#include <libpresentation/Forward.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace libpresentation {

class CResourceFolder;

namespace xml {
class fileCT;
class narrationCT;
class presentationCT;
class slidesCT;
class trackCT;
class videoTrackCT;
} // namespace xml

/// Where a track starts: the slide and, when it starts after the slide's
/// transition, the step that was playing, with the offset from the start of
/// that step or slide. Without a slide the offset counts from the end.
struct STrackPlacement {
    std::uint32_t slideIndex = kNoIndex;
    std::uint32_t stepIndex = kNoIndex;
    std::uint32_t offset = 0;
};

/// One save of the model into the presentation. Slide ids are new at every
/// save. The whole document and every value written are computed first and
/// written afterwards: the slide timings and notes, then the slide id tags
/// together with the document, so that a failure while computing writes
/// nothing and the slide id tags never disagree with the stored document for
/// a failure of the model.
class CPresentationInfoWriter {
public:
    /// The serializer must outlive the writer.
    explicit CPresentationInfoWriter(ISerializerPresentation& serializer);
    ~CPresentationInfoWriter();
    CPresentationInfoWriter(const CPresentationInfoWriter&) = delete;
    CPresentationInfoWriter& operator=(const CPresentationInfoWriter&) = delete;

    void Write(const IPresentation& presentation);

    /// The first slide whose time span holds the track's start, and the last
    /// of its steps that starts at or before it.
    static STrackPlacement PlaceTrack(const media::IMediaTrack& track, const ISlides& slides);

private:
    /// The document as text, with the slide ids assigned.
    std::wstring Build(const IPresentation& presentation);
    void AssignSlideIds(unsigned int count);
    void WriteSlides(const ISlides& slides, xml::presentationCT& document) const;
    void WriteNarration(const IPresentation& presentation, xml::presentationCT& document) const;
    void WriteAudioTracks(const IPresentation& presentation, xml::narrationCT& narration) const;
    void WriteVideoTracks(const IPresentation& presentation, xml::narrationCT& narration) const;
    /// The `file` element; throws CException for a track to leave out.
    xml::fileCT WriteFileReferences(const std::wstring& path, unsigned int kind) const;
    /// slideId, startTime, stepIndex, volume and trim.
    void WriteTrackCommon(const media::IMediaTrack& track, const ISlides& slides, xml::trackCT& element) const;
    /// The crop and the sound of the video.
    static void WriteVideoExtras(const media::IVideoTrack& track, std::uint32_t width, std::uint32_t height,
                                 xml::videoTrackCT& element);
    /// The slide values into the application, then the ids and the document.
    void Store(const ISlides& slides, const std::wstring& document);

    ISerializerPresentation& serializer_;
    std::vector<std::wstring> slideIds_;
    /// Looked up once per save; empty when the presentation has none.
    boost::shared_ptr<CResourceFolder> resourceFolder_;
};

} // namespace libpresentation
