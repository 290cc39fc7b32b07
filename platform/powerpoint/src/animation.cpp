/*
 * Serves the animation tree read through COM: a timeline owns one main sequence and a collection
 * of interactive ones, sequences hold effects, and an effect owns its timing, information and
 * parameters. C++ code fills the tree through Add and AddEffect, and the COM getters read it back.
 * Children are made with their parent's state. Hyperlink collections are read here too, since they
 * share the indexed lookup.
 */
#include <powerpoint/standin/animation.h>

#include "standin_util.h"

namespace ppt {
namespace {

// COM collections count from 1: with three items, index 1 gives items[0] and 3 gives items[2],
// while 0, negative numbers and 4 return E_INVALIDARG. The lower bound must be tested too, because
// index 0 would pass the size test and read before the first item.
template <class I, class T>
HRESULT GiveItem(const std::vector<CComPtr<T>>& items, LONG index, I** out)
{
    if (index < 1 || static_cast<std::size_t>(index) > items.size())
        return E_INVALIDARG;
    return Give(items[static_cast<std::size_t>(index - 1)].p, out);
}

} // namespace

CTimeLine::CTimeLine(StatePtr state) : CObject(std::move(state))
{
    main_ = com::Make<CSequence>(State());
    interactive_ = com::Make<CSequences>(State());
}

HRESULT CTimeLine::get_MainSequence(PowerPoint2003::Sequence** sequence)
{
    PPT_GET(main_, sequence);
}

HRESULT CTimeLine::get_InteractiveSequences(PowerPoint2003::Sequences** sequences)
{
    PPT_GET(interactive_, sequences);
}

// The collection and the caller share the returned sequence, so effects added to it afterwards are
// seen through Item.
CComPtr<CSequence> CSequences::Add()
{
    CComPtr<CSequence> sequence = com::Make<CSequence>(State());
    items.push_back(sequence);
    return sequence;
}

HRESULT CSequences::get_Count(LONG* count)
{
    PPT_GET(static_cast<LONG>(items.size()), count);
}

HRESULT CSequences::Item(LONG index, PowerPoint2003::Sequence** sequence)
{
    PPT_ENTER();
    return GiveItem(items, index, sequence);
}

// Effects are appended, so the order of the AddEffect calls is the order Item numbers them in.
CComPtr<CEffect> CSequence::AddEffect(CShape* shape, PowerPoint::MsoAnimEffect type)
{
    CComPtr<CEffect> effect = com::Make<CEffect>(State(), shape, type);
    items.push_back(effect);
    return effect;
}

HRESULT CSequence::get_Count(LONG* count)
{
    PPT_GET(static_cast<LONG>(items.size()), count);
}

HRESULT CSequence::Item(LONG index, PowerPoint2003::Effect** effect)
{
    PPT_ENTER();
    return GiveItem(items, index, effect);
}

// The three parts are made with the effect, so their getters have an object to give from the
// start.
CEffect::CEffect(StatePtr state, CShape* animated, PowerPoint::MsoAnimEffect type)
    : CObject(std::move(state)), shape(animated), effectType(type)
{
    timing_ = com::Make<CTiming>(State());
    information_ = com::Make<CEffectInformation>(State());
    parameters_ = com::Make<CEffectParameters>(State());
}

HRESULT CEffect::get_Shape(PowerPoint::Shape** value)
{
    PPT_GET(shape, value);
}

HRESULT CEffect::get_Timing(PowerPoint2003::Timing** timing)
{
    PPT_GET(timing_, timing);
}

HRESULT CEffect::get_EffectInformation(PowerPoint2003::EffectInformation** information)
{
    PPT_GET(information_, information);
}

HRESULT CEffect::get_EffectParameters(PowerPoint2003::EffectParameters** parameters)
{
    PPT_GET(parameters_, parameters);
}

HRESULT CEffect::get_EffectType(PowerPoint::MsoAnimEffect* type)
{
    PPT_GET(effectType, type);
}

HRESULT CEffect::get_Paragraph(LONG* value)
{
    PPT_GET(paragraph, value);
}

HRESULT CEffect::get_DisplayName(BSTR* name)
{
    PPT_GET(displayName, name);
}

HRESULT CTiming::get_Duration(float* seconds)
{
    PPT_GET(duration, seconds);
}

HRESULT CTiming::get_TriggerType(PowerPoint::MsoAnimTriggerType* type)
{
    PPT_GET(triggerType, type);
}

HRESULT CTiming::get_TriggerDelayTime(float* seconds)
{
    PPT_GET(triggerDelayTime, seconds);
}

HRESULT CTiming::get_RepeatCount(LONG* count)
{
    PPT_GET(repeatCount, count);
}

HRESULT CTiming::get_AutoReverse(PowerPoint::MsoTriState* value)
{
    PPT_GET(autoReverse, value);
}

HRESULT CEffectInformation::get_TextUnitEffect(PowerPoint::MsoAnimTextUnitEffect* effect)
{
    PPT_GET(textUnitEffect, effect);
}

HRESULT CEffectParameters::get_Direction(PowerPoint::MsoAnimDirection* value)
{
    PPT_GET(direction, value);
}

HRESULT CHyperlinks::get_Count(LONG* count)
{
    PPT_GET(static_cast<LONG>(items.size()), count);
}

HRESULT CHyperlinks::Item(LONG index, PowerPoint::Hyperlink** hyperlink)
{
    PPT_ENTER();
    return GiveItem(items, index, hyperlink);
}

} // namespace ppt
