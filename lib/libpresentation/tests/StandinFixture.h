#pragma once

// Presentations built in the in-process PowerPoint, and the serializers made
// over them.

#include <libpresentation/CSerializerPresentation.h>
#include <libpresentation/ISerializerAnimationStep.h>
#include <libpresentation/ISerializerSlide.h>

#include <genswf/PptPresentation.h>

#include <powerpoint/standin.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace libpresentation::test {

using Durations = std::vector<std::uint32_t>;

class CStandinTest : public ::testing::Test {
protected:
    CStandinTest() : application(ppt::CApplication::Create()), presentation(application->AddPresentation()) {}

    /// A new slide at the end of the presentation.
    ppt::CSlide& AddSlide() { return *presentation->AddSlide(); }

    /// Appends an effect of `seconds` to the time line.
    static ppt::CEffect& AddEffect(ppt::CTimeLine& timeLine, ppt::CShape* shape, PowerPoint::MsoAnimTriggerType trigger,
                                   float seconds)
    {
        ppt::CEffect& effect = *timeLine.MainSequence().AddEffect(shape);
        effect.Timing().triggerType = trigger;
        effect.Timing().duration = seconds;
        return effect;
    }

    /// The serializers of the presentation as it is now.
    std::unique_ptr<CSerializerPresentation> Serialize()
    {
        return std::make_unique<CSerializerPresentation>(genswf::CPptPresentation::Create(presentation));
    }

    /// The step durations of the first slide.
    Durations FirstSlideSteps()
    {
        const auto serializer = Serialize();
        return StepDurations(serializer->GetSlide(0));
    }

    static Durations StepDurations(const ISerializerSlide& slide)
    {
        Durations durations;
        for (unsigned int i = 0; i < slide.GetAnimationStepCount(); ++i)
            durations.push_back(slide.GetAnimationStep(i)->GetDuration());
        return durations;
    }

    CComPtr<ppt::CApplication> application;
    CComPtr<ppt::CPresentation> presentation;
};

} // namespace libpresentation::test
