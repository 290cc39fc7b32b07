#pragma once

#include <libpresentation/ISlideAnimationSteps.h>

#include <boost/ptr_container/ptr_vector.hpp>

#include <vector>

namespace libpresentation {

class CSlide;
class CSlideAnimationStep;

/// The steps of one slide, one per serializer step, fixed for the model's
/// lifetime.
class CSlideAnimationSteps : public ISlideAnimationSteps {
public:
    CSlideAnimationSteps(const ISerializerSlide& serializer, CSlide& slide);
    ~CSlideAnimationSteps() override;
    CSlideAnimationSteps(const CSlideAnimationSteps&) = delete;
    CSlideAnimationSteps& operator=(const CSlideAnimationSteps&) = delete;

    unsigned int GetCount() const override;
    const ISlideAnimationStep& GetStep(unsigned int index) const override;
    ISlideAnimationStep& GetStep(unsigned int index) override;
    bool HasSecondaryItems() const override;
    void AddSecondaryItem(ISlideAnimationStep* item) override;
    void ClearSecondaryItems() override;
    std::uint32_t GetDuration() const override;
    void InvalidateTimes() override;

    /// The step at an index the caller knows to be valid.
    const CSlideAnimationStep& Step(unsigned int index) const { return steps_[index]; }
    /// Drops the cached times of the steps from `first` on.
    void ClearTimesFrom(unsigned int first);

private:
    boost::ptr_vector<CSlideAnimationStep> steps_;
    // Nothing can add to this list; it exists so that the interface is whole.
    std::vector<ISlideAnimationStep*> secondaryItems_;
};

} // namespace libpresentation
