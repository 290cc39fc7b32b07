#pragma once

#include "SlideDescriptor.h"

#include <libpresentation/Forward.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace libpresentation {

class CPresentation;
class CResourceFolder;
class CTransformController;
class CTransformTrack;

namespace media {
class CMediaFileInfo;
}

namespace xml {
class audioTrackCT;
class pathCT;
class slidesCT;
class trackCT;
class videoTrackCT;
} // namespace xml

/// The context of one load: builds the model over the presentation's
/// serializer, puts the stored tracks back onto the slides they belonged to
/// and gives each its start on the current timeline. Made for one Load on the
/// application thread and dropped afterwards.
class CPresentationTransformation {
public:
    /// Receives the edits that turn the stored slide list into the current one.
    /// `index`, `fromIndex` and `sourceIndex` are positions in the list being
    /// edited at the moment of the edit, `currentIndex` one in the current list.
    class ITransformationListener {
    public:
        virtual ~ITransformationListener() = default;
        virtual void OnSlideDeleted(std::uint32_t index) = 0;
        virtual void OnSlideInserted(std::uint32_t index, std::uint32_t currentIndex) = 0;
        virtual void OnSlideMoved(std::uint32_t index, std::uint32_t fromIndex, std::uint32_t currentIndex) = 0;
        virtual void OnSlideCopied(std::uint32_t index, std::uint32_t sourceIndex, std::uint32_t currentIndex) = 0;
        virtual void OnSlideReidentified(std::uint32_t index, std::uint32_t fromIndex, std::uint32_t currentIndex) = 0;
    };

    explicit CPresentationTransformation(const boost::shared_ptr<ISerializerPresentation>& serializer);
    ~CPresentationTransformation();
    CPresentationTransformation(const CPresentationTransformation&) = delete;
    CPresentationTransformation& operator=(const CPresentationTransformation&) = delete;

    boost::shared_ptr<IPresentation> Load();

    /// Trims that leave at least 1 ms of a medium of `duration` (at least 1).
    static void ReadTrim(const xml::trackCT& track, std::uint32_t duration, std::uint32_t& start, std::uint32_t& end);
    /// A crop inside a picture of `width` x `height` (at least 1 each) that
    /// shows at least one pixel; margins that do not fit are clamped.
    static void ReadCrop(const xml::videoTrackCT& track, std::uint32_t width, std::uint32_t height, std::uint32_t& left,
                         std::uint32_t& top, std::uint32_t& cropWidth, std::uint32_t& cropHeight);

private:
    SlideList ReadCurrentSlideList() const;
    void IndexStoredSlideIds(const xml::slidesCT& slides);
    static SlideList ReadStoredSlideList(const xml::slidesCT& slides);
    void LoadAudioTrack(const xml::audioTrackCT& element);
    void LoadVideoTrack(const xml::videoTrackCT& element);
    /// The file in the resource folder, else the stored full or relative path
    /// found again; empty when the file is not found.
    std::wstring ResolveStoredPath(const xml::pathCT& path, unsigned int kind);
    std::uint32_t FindStoredSlideIndex(const std::wstring& slideId) const;
    /// The slide and step a stored track starts on; the step only with a slide.
    std::uint32_t ReadStep(const xml::trackCT& element, std::uint32_t slide) const;
    void AddAudioTrack(std::uint32_t slide, std::uint32_t step, std::uint32_t offset, const std::wstring& path,
                       const media::CMediaFileInfo& info, std::uint32_t trimStart, std::uint32_t trimEnd,
                       double volume);
    void AddVideoTrack(std::uint32_t slide, std::uint32_t step, std::uint32_t offset, const std::wstring& path,
                       const media::CMediaFileInfo& info, std::uint32_t trimStart, std::uint32_t trimEnd, double volume,
                       std::uint32_t left, std::uint32_t top, std::uint32_t width, std::uint32_t height);
    /// The media of the slide tags of older versions, one video and one sound
    /// per slide, each from the start of the slide's first step.
    void ImportLegacySlideMedia();
    void AddLegacyVideoTrack(const std::wstring& path, std::uint32_t slide, std::uint32_t limit);
    void AddLegacyAudioTrack(const std::wstring& path, std::uint32_t slide, std::uint32_t limit);
    /// Gives every loaded track its start on the current timeline.
    void ApplyTransformTracks();
    /// Looked up on first use.
    const boost::shared_ptr<CResourceFolder>& ResourceFolder();
    std::wstring PresentationFolder() const;

    boost::shared_ptr<ISerializerPresentation> serializer_;
    std::map<boost::shared_ptr<CTransformTrack>, boost::shared_ptr<media::IMediaTrack>> modelTracks_;
    boost::shared_ptr<CTransformController> controller_;
    boost::shared_ptr<CPresentation> presentation_;
    std::map<std::wstring, std::uint32_t> storedSlideIndexes_;
    bool resourceFolderLooked_ = false;
    boost::shared_ptr<CResourceFolder> resourceFolder_;
};

} // namespace libpresentation
