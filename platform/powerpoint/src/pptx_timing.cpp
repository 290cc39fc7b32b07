#include "pptx_package.h"

#include <algorithm>
#include <cmath>
#include <limits>

// A part's timing tree: a root time node whose sequences are the main one
// (effects started by page clicks) and the interactive ones (started by
// clicks on a shape). Inside a sequence, click groups hold groups that start
// one after the other, which hold the effects; every effect's own time node
// says how it is triggered (nodeType), its delay, repetitions and reversal,
// and its behaviours below it run for the effect's duration.

namespace ppt::pptx {

namespace {

using namespace PowerPoint;

bool IsEffect(const DOMElement* node)
{
    const std::wstring type = Attribute(node, L"nodeType");
    return type == L"clickEffect" || type == L"withEffect" || type == L"afterEffect" ||
           HasAttribute(node, L"presetClass");
}

// The time nodes of effects below a node list, in the order they play.
void FindEffects(const DOMElement* list, std::vector<const DOMElement*>& effects)
{
    for (const DOMElement* container : Children(list)) {
        const DOMElement* node = Child(container, ns::kP, L"cTn");
        if (!node)
            continue;
        if (IsEffect(node)) {
            effects.push_back(node);
            continue;
        }
        FindEffects(Child(node, ns::kP, L"childTnLst"), effects);
    }
}

long long StartDelay(const DOMElement* node)
{
    const DOMElement* condition = Child(Child(node, ns::kP, L"stCondLst"), ns::kP, L"cond");
    return std::max(0LL, Number(Attribute(condition, L"delay"), 0));
}

// Milliseconds: the node's own duration, or else the end of its longest behaviour.
long long DurationOf(const DOMElement* effect)
{
    const long long own = Number(Attribute(effect, L"dur"), -1);
    if (own >= 0)
        return own;
    long long longest = 0;
    const xercesc::DOMNodeList* nodes =
        effect->getElementsByTagNameNS(msxml::ToXml(ns::kP).c_str(), msxml::ToXml(L"cTn").c_str());
    // The list's length walks the whole subtree: it is asked once.
    const XMLSize_t count = nodes->getLength();
    for (XMLSize_t i = 0; i < count; ++i) {
        const auto* behaviour = static_cast<const DOMElement*>(nodes->item(i));
        const long long duration = Number(Attribute(behaviour, L"dur"), -1);
        if (duration < 0)
            continue;
        // Both come from the file: their sum stops at the largest value instead of overflowing.
        const long long delay = StartDelay(behaviour);
        longest = std::max(longest, delay > std::numeric_limits<long long>::max() - duration
                                        ? std::numeric_limits<long long>::max()
                                        : delay + duration);
    }
    return longest;
}

const DOMElement* FirstDescendant(const DOMElement* element, const wchar_t* local)
{
    const xercesc::DOMNodeList* nodes =
        element->getElementsByTagNameNS(msxml::ToXml(ns::kP).c_str(), msxml::ToXml(local).c_str());
    // The first item stops at the first match; the length would walk the whole subtree.
    return static_cast<const DOMElement*>(nodes->item(0));
}

MsoAnimTriggerType TriggerOf(const DOMElement* effect, bool interactive)
{
    const std::wstring type = Attribute(effect, L"nodeType");
    if (type == L"clickEffect")
        return interactive ? msoAnimTriggerOnShapeClick : msoAnimTriggerOnPageClick;
    if (type == L"afterEffect")
        return msoAnimTriggerAfterPrevious;
    return msoAnimTriggerWithPrevious;
}

// Entrance and exit presets are numbered as the effect types are; the file
// names no type for emphasis, motion paths and custom effects.
MsoAnimEffect EffectTypeOf(const DOMElement* effect)
{
    const std::wstring presetClass = Attribute(effect, L"presetClass");
    const long long preset = Number(Attribute(effect, L"presetID"), 0);
    if ((presetClass == L"entr" || presetClass == L"exit") && preset > 0 && preset < 1000)
        return static_cast<MsoAnimEffect>(preset);
    return msoAnimEffectCustom;
}

void ReadEffect(const DOMElement* node, const ShapeIds& shapes, bool interactive, CSequence& sequence)
{
    CShape* shape = nullptr;
    LONG paragraph = 0;
    if (const DOMElement* target = FirstDescendant(node, L"spTgt")) {
        auto found = shapes.find(Attribute(target, L"spid"));
        if (found != shapes.end())
            shape = found->second;
        const DOMElement* range = Child(Child(target, ns::kP, L"txEl"), ns::kP, L"pRg");
        if (range)
            paragraph = static_cast<LONG>(std::clamp(Number(Attribute(range, L"st"), 0), 0LL, 0x7FFFFFFELL)) + 1;
    }
    CComPtr<CEffect> effect = sequence.AddEffect(shape, EffectTypeOf(node));
    effect->paragraph = paragraph;
    effect->displayName = shape ? shape->name : std::wstring();

    CTiming& timing = effect->Timing();
    timing.triggerType = TriggerOf(node, interactive);
    timing.duration = static_cast<float>(DurationOf(node)) / 1000;
    timing.triggerDelayTime = static_cast<float>(StartDelay(node)) / 1000;
    // Repetitions are kept in thousandths; "until the next click" counts once.
    const long long repeat = Number(Attribute(node, L"repeatCount"), 1000);
    timing.repeatCount = static_cast<LONG>(
        std::clamp(std::llround(static_cast<double>(repeat) / 1000), 1LL, static_cast<long long>(0x7FFFFFFF)));
    const std::wstring reverse = Attribute(node, L"autoRev");
    timing.autoReverse = reverse == L"1" || reverse == L"true" ? msoTrue : msoFalse;

    const std::wstring unit = Attribute(Child(node, ns::kP, L"iterate"), L"type");
    effect->Information().textUnitEffect = unit == L"lt"   ? msoAnimTextUnitEffectByCharacter
                                           : unit == L"wd" ? msoAnimTextUnitEffectByWord
                                                           : msoAnimTextUnitEffectByParagraph;
}

void ReadSequence(const DOMElement* node, const ShapeIds& shapes, bool interactive, CSequence& sequence)
{
    std::vector<const DOMElement*> effects;
    FindEffects(Child(node, ns::kP, L"childTnLst"), effects);
    for (const DOMElement* effect : effects)
        ReadEffect(effect, shapes, interactive, sequence);
}

} // namespace

void ReadTimeLine(const DOMElement* timing, const ShapeIds& shapes, CTimeLine& timeLine)
{
    for (const DOMElement* rootContainer : Children(Child(timing, ns::kP, L"tnLst"), ns::kP, L"par")) {
        const DOMElement* root = Child(rootContainer, ns::kP, L"cTn");
        for (const DOMElement* sequence : Children(Child(root, ns::kP, L"childTnLst"), ns::kP, L"seq")) {
            const DOMElement* node = Child(sequence, ns::kP, L"cTn");
            const std::wstring type = Attribute(node, L"nodeType");
            if (type == L"mainSeq")
                ReadSequence(node, shapes, false, timeLine.MainSequence());
            else if (type == L"interactiveSeq")
                ReadSequence(node, shapes, true, *timeLine.InteractiveSequences().Add());
        }
    }
}

} // namespace ppt::pptx
