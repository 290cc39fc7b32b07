#pragma once

// The stored tracks while the stored slides are brought onto the current ones.
// Each track keeps the slide and step it started on and its offset from there;
// the slide edits of the reconciliation move the slide indexes along, and a
// track whose slide is gone is stacked after the end of the presentation.

#include "CPresentationTransformation.h"
#include "SlideDescriptor.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <vector>

namespace libpresentation {

/// One stored track: where it starts (slide and step, kNoIndex for none, and
/// the offset from there) and how long it plays.
class CTransformTrack {
public:
    CTransformTrack(std::uint32_t slideIndex, std::uint32_t offset, std::uint32_t stepIndex, std::uint32_t duration)
        : slideIndex_(slideIndex), offset_(offset), stepIndex_(stepIndex), duration_(duration)
    {
    }
    virtual ~CTransformTrack() = default;

    bool HasSlide() const { return slideIndex_ != kNoIndex; }

    std::uint32_t slideIndex_;
    /// From the start of the step, else of the slide; without a slide, from
    /// the end of the presentation.
    std::uint32_t offset_;
    std::uint32_t stepIndex_;
    /// The played duration.
    std::uint32_t duration_;
};

using TransformTrackPtr = boost::shared_ptr<CTransformTrack>;

/// The tracks of one kind in the order they were added.
class CTransformTrackList {
public:
    /// Appends the track; one without a slide pushes the end cursor past itself.
    void Add(const TransformTrackPtr& track);
    void OnSlideInserted(std::uint32_t index);
    /// The slide's tracks lose slide and step and are stacked, in list order,
    /// after the tracks that already lie beyond the end.
    void OnSlideDeleted(std::uint32_t index);
    /// The tracks on `fromIndex` go to `toIndex` and to the end of the list.
    void OnSlideMoved(std::uint32_t toIndex, std::uint32_t fromIndex);
    /// The copy starts without tracks.
    void OnSlideCopied(std::uint32_t index, std::uint32_t sourceIndex);
    void OnSlideReidentified(std::uint32_t index, std::uint32_t fromIndex);

    const std::vector<TransformTrackPtr>& GetTracks() const { return tracks_; }
    /// The offset after the end up to which tracks without a slide reach.
    std::uint32_t GetEndCursor() const { return endCursor_; }

private:
    std::vector<TransformTrackPtr> tracks_;
    std::uint32_t endCursor_ = 0;
};

/// One track list per kind (0 audio, 1 video).
class CTransformController {
public:
    static constexpr unsigned int kAudio = 0;
    static constexpr unsigned int kVideo = 1;

    explicit CTransformController(unsigned int kindCount) : lists_(kindCount) {}

    /// Adds a new track to the kind's list and returns it; the list keeps it too.
    TransformTrackPtr CreateTrack(std::uint32_t slideIndex, std::uint32_t stepIndex, std::uint32_t offset,
                                  std::uint32_t duration, unsigned int kind);
    unsigned int GetKindCount() const { return static_cast<unsigned int>(lists_.size()); }
    CTransformTrackList& GetTrackList(unsigned int kind) { return lists_.at(kind); }
    const CTransformTrackList& GetTrackList(unsigned int kind) const { return lists_.at(kind); }

private:
    std::vector<CTransformTrackList> lists_;
};

/// Passes each slide edit to every track list of the controller.
class CTransformationListener : public CPresentationTransformation::ITransformationListener {
public:
    /// The controller must outlive the listener.
    explicit CTransformationListener(CTransformController& controller) : controller_(controller) {}

    void OnSlideDeleted(std::uint32_t index) override;
    void OnSlideInserted(std::uint32_t index, std::uint32_t currentIndex) override;
    void OnSlideMoved(std::uint32_t index, std::uint32_t fromIndex, std::uint32_t currentIndex) override;
    void OnSlideCopied(std::uint32_t index, std::uint32_t sourceIndex, std::uint32_t currentIndex) override;
    void OnSlideReidentified(std::uint32_t index, std::uint32_t fromIndex, std::uint32_t currentIndex) override;

private:
    template <typename Edit>
    void ForEachList(Edit edit);

    CTransformController& controller_;
};

} // namespace libpresentation
