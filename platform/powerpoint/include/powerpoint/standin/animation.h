/*
 * Holds the animation tree: a timeline keeps one main sequence and a collection of interactive
 * ones, a sequence keeps its effects, and an effect keeps its timing, information and parameters.
 * C++ code builds the tree from the top with CSequences::Add and CSequence::AddEffect and then
 * sets public fields, while COM callers walk down the same objects through the get_ and Item
 * overrides. Objects given the same StatePtr answer for one version.
 */
#pragma once

// A timeline's sequences of effects and their timings.

#include <powerpoint/standin/shapes.h>

#include <string>
#include <vector>

namespace ppt {

class CTimeLine : public CObject<PowerPoint2003::TimeLine> {
public:
    explicit CTimeLine(StatePtr state);

    CSequence& MainSequence() { return *main_; }
    CSequences& InteractiveSequences() { return *interactive_; }

    HRESULT get_MainSequence(PowerPoint2003::Sequence** sequence) override;
    HRESULT get_InteractiveSequences(PowerPoint2003::Sequences** sequences) override;

private:
    // The accessors above dereference both pointers without a check, so the constructor must fill
    // them. CSequence and CSequences are still incomplete types here, which is why the inline
    // accessors do no more than return references.
    CComPtr<CSequence> main_;
    CComPtr<CSequences> interactive_;
};

class CSequences : public CObject<PowerPoint2003::Sequences> {
public:
    explicit CSequences(StatePtr state) : CObject(std::move(state)) {}

    // Takes no effects: the caller fills the returned sequence through AddEffect.
    CComPtr<CSequence> Add();

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(LONG index, PowerPoint2003::Sequence** sequence) override;

    std::vector<CComPtr<CSequence>> items;
};

class CSequence : public CObject<PowerPoint2003::Sequence> {
public:
    explicit CSequence(StatePtr state) : CObject(std::move(state)) {}

    /// Appends an effect of `shape` (null: an effect without a shape).
    CComPtr<CEffect> AddEffect(CShape* shape, PowerPoint::MsoAnimEffect type = PowerPoint::msoAnimEffectAppear);

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(LONG index, PowerPoint2003::Effect** effect) override;

    std::vector<CComPtr<CEffect>> items;
};

class CEffect : public CObject<PowerPoint2003::Effect> {
public:
    CEffect(StatePtr state, CShape* shape, PowerPoint::MsoAnimEffect type);

    CTiming& Timing() { return *timing_; }
    CEffectInformation& Information() { return *information_; }
    CEffectParameters& Parameters() { return *parameters_; }

    // A counted reference, so the shape outlives its removal from a shape list while the effect
    // exists. CShape keeps no pointer back, so no cycle forms. Null for an effect without a shape.
    CComPtr<CShape> shape;
    PowerPoint::MsoAnimEffect effectType;
    /// One-based.
    LONG paragraph = 1;
    std::wstring displayName;

    HRESULT get_Shape(PowerPoint::Shape** value) override;
    HRESULT get_Timing(PowerPoint2003::Timing** timing) override;
    HRESULT get_EffectInformation(PowerPoint2003::EffectInformation** information) override;
    HRESULT get_EffectParameters(PowerPoint2003::EffectParameters** parameters) override;
    HRESULT get_EffectType(PowerPoint::MsoAnimEffect* type) override;
    HRESULT get_Paragraph(LONG* value) override;
    HRESULT get_DisplayName(BSTR* name) override;

private:
    CComPtr<CTiming> timing_;
    CComPtr<CEffectInformation> information_;
    CComPtr<CEffectParameters> parameters_;
};

// Call counts and injected failures belong to one object: Fail("get_Duration") on one effect's
// Timing() leaves the other effects' timings working.
class CTiming : public CObject<PowerPoint2003::Timing> {
public:
    explicit CTiming(StatePtr state) : CObject(std::move(state)) {}

    // In seconds, like triggerDelayTime.
    float duration = 0.5f;
    PowerPoint::MsoAnimTriggerType triggerType = PowerPoint::msoAnimTriggerOnPageClick;
    float triggerDelayTime = 0;
    LONG repeatCount = 1;
    PowerPoint::MsoTriState autoReverse = PowerPoint::msoFalse;

    HRESULT get_Duration(float* seconds) override;
    HRESULT get_TriggerType(PowerPoint::MsoAnimTriggerType* type) override;
    HRESULT get_TriggerDelayTime(float* seconds) override;
    HRESULT get_RepeatCount(LONG* count) override;
    HRESULT get_AutoReverse(PowerPoint::MsoTriState* value) override;
};

class CEffectInformation : public CObject<PowerPoint2003::EffectInformation> {
public:
    explicit CEffectInformation(StatePtr state) : CObject(std::move(state)) {}

    PowerPoint::MsoAnimTextUnitEffect textUnitEffect = PowerPoint::msoAnimTextUnitEffectByParagraph;

    HRESULT get_TextUnitEffect(PowerPoint::MsoAnimTextUnitEffect* effect) override;
};

class CEffectParameters : public CObject<PowerPoint2003::EffectParameters> {
public:
    explicit CEffectParameters(StatePtr state) : CObject(std::move(state)) {}

    // Independent of CEffect::effectType: changing the type later leaves the direction as it was.
    PowerPoint::MsoAnimDirection direction = PowerPoint::msoAnimDirectionNone;

    HRESULT get_Direction(PowerPoint::MsoAnimDirection* value) override;
};

} // namespace ppt
