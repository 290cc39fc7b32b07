#pragma once

#include <libpresentation/CSerializerAnimationStep.h>
#include <libpresentation/CSerializerTags.h>
#include <libpresentation/ISerializerSlide.h>

#include <boost/ptr_container/ptr_vector.hpp>
#include <boost/shared_ptr.hpp>

#include <optional>

namespace genswf {
class CPptSlide;
class CPptTimeLine;
class CPptEffect;
} // namespace genswf

namespace libpresentation {

class CAnimationStepEstimator;

/// The application side of one slide. Its animation steps are estimated from
/// the animation time lines of the slide master, the slide's layout and the
/// slide itself when it is made (recorded timings in the slide's tags win over
/// the estimate), and never change afterwards; its other values are read on
/// first use and kept. Writes go to the application at once.
class CSerializerSlide : public ISerializerSlide {
public:
    /// Throws CException "PowerPoint 2000 or less not supported" before the
    /// 2002 version; failures of the application pass through.
    explicit CSerializerSlide(boost::shared_ptr<genswf::CPptSlide> slide);
    ~CSerializerSlide() override;
    CSerializerSlide(const CSerializerSlide&) = delete;
    CSerializerSlide& operator=(const CSerializerSlide&) = delete;

    const std::wstring& GetSlideId() const override;
    /// The "GENSWF_SLIDE_TITLE" tag, else the text of the title placeholder;
    /// empty when neither can be read.
    const std::wstring& GetTitle() const override;
    const ISerializerTags& GetTags() const override;
    ISerializerTags& GetTags() override;
    /// The filter is the path's extension, "png" without one.
    bool ExportImage(const std::wstring& path, unsigned int width, unsigned int height) const override;
    std::uint32_t GetTransitionDuration() const override;
    bool IsCustomTransitionDurationAvailable() const override;
    /// Throws CException when only the three speeds exist and the value is
    /// none of them (nor 0). Nothing is written for a slide without a
    /// transition effect.
    void SetTransitionDuration(std::uint32_t milliseconds) override;
    const std::wstring& GetNotes() const override;
    void SetNotes(const std::wstring& notes) override;
    bool IsHidden() const override;
    bool IsDurationDefaulted() const override;
    unsigned int GetAnimationStepCount() const override;
    const ISerializerAnimationStep* GetAnimationStep(unsigned int index) const override;
    void SetAdvanceTime(std::uint32_t milliseconds) override;

    /// Whether the slide advances by itself after its advance time.
    virtual bool IsAdvanceOnTime() const;
    /// Seconds: the application's advance time for a slide that advances by
    /// itself, else the one kept in "GENSWF_ADVANCE_TIME" (0 without it).
    virtual float GetAdvanceTime() const;

private:
    struct STransition {
        std::uint32_t duration;
        bool custom;
    };

    const STransition& Transition() const;
    void BuildAnimationSteps();
    void CollectTimeLine(CAnimationStepEstimator& estimator, genswf::CPptTimeLine& timeLine, bool includeShapes);
    void AddPlaceholderEffect(CAnimationStepEstimator& estimator, genswf::CPptEffect& effect, int placeholderType,
                              int triggerType);
    void ApplyRecordedTimes(CAnimationStepEstimator& estimator, float advanceTime);

    boost::shared_ptr<genswf::CPptSlide> slide_;
    mutable std::optional<std::wstring> title_;
    mutable std::optional<std::wstring> slideId_;
    mutable std::optional<STransition> transition_;
    mutable std::optional<bool> advanceOnTime_;
    mutable std::optional<float> advanceTime_;
    mutable std::optional<std::wstring> notes_;
    mutable std::optional<bool> hidden_;
    boost::ptr_vector<CSerializerAnimationStep> steps_;
    CSerializerTags tags_;
    bool durationDefaulted_ = false;
};

} // namespace libpresentation
