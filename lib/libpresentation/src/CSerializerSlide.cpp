/*
 * Wraps one slide of the application and works out its animation steps during construction.
 * BuildAnimationSteps feeds the effects of the master, the layout and the slide to an estimator
 * that fills steps_, and then lets the times recorded in a tag act on the result. Title,
 * transition, advance time and similar properties are read on first use and kept in optional
 * members, which saves repeated calls into the application. The advance time is needed while the
 * steps are built, so it is already read by the end of construction.
 */
#include <libpresentation/CSerializerSlide.h>

#include "AnimationStepEstimator.h"
#include "SlideTags.h"

#include <libpresentation/Exception.h>
#include <libpresentation/Settings.h>
#include <libpresentation/TimeConversions.h>

#include <genswf/PPTApplication.h>
#include <genswf/PPTException.h>
#include <genswf/PptCustomLayout.h>
#include <genswf/PptDesign.h>
#include <genswf/PptEffect.h>
#include <genswf/PptEffectInformation.h>
#include <genswf/PptMaster.h>
#include <genswf/PptPlaceholderFormat.h>
#include <genswf/PptPresentation.h>
#include <genswf/PptSequence.h>
#include <genswf/PptShape.h>
#include <genswf/PptShapes.h>
#include <genswf/PptSlide.h>
#include <genswf/PptSlideShowTransition.h>
#include <genswf/PptTextFrame.h>
#include <genswf/PptTextRange.h>
#include <genswf/PptTimeLine.h>
#include <genswf/PptTiming.h>

#include <dvkutils/path_utils.h>
#include <dvkutils/string_utils.h>

#include <powerpoint/object_model.h>

#include <stdexcept>
#include <utility>

namespace libpresentation {

namespace {

/// Title placeholders are class 0, body placeholders class 1; -1 for the rest.
int PlaceholderClass(int placeholderType)
{
    // The classes are coarse on purpose: a master's title must match a slide's centred or vertical
    // title, and a master's body a subtitle or an object.
    switch (placeholderType) {
    case PowerPoint::ppPlaceholderTitle:
    case PowerPoint::ppPlaceholderCenterTitle:
    case PowerPoint::ppPlaceholderVerticalTitle:
        return 0;
    case PowerPoint::ppPlaceholderBody:
    case PowerPoint::ppPlaceholderSubtitle:
    case PowerPoint::ppPlaceholderVerticalBody:
    case PowerPoint::ppPlaceholderObject:
        return 1;
    default:
        return -1;
    }
}

/// The words or characters of the text that an effect animates one by one;
/// 0 when they cannot be counted.
int CountTextUnits(genswf::CPptEffect& effect, genswf::CPptShape& shape, int textUnit)
{
    try {
        if (shape.HasTextFrame() == 0)
            return 0;
        const auto paragraphs = shape.GetTextFrame()->GetTextRange()->GetParagraphs(effect.GetParagraph(), -1);
        // EffectTimeOf calls this only for effects by word or by character, so whatever is not by
        // word is by character.
        const auto units = textUnit == PowerPoint::msoAnimTextUnitEffectByWord ? paragraphs->GetWords(-1, -1)
                                                                               : paragraphs->GetCharacters(-1, -1);
        return units->GetCount();
    } catch (...) {
        // Any failure, out-of-memory ones included, leaves the count or title empty.
    }
    return 0;
}

/// Seconds that the effect runs.
float EffectTimeOf(genswf::CPptEffect& effect)
{
    genswf::CPptTiming& timing = *effect.GetTiming();
    float time = EffectTime(timing.GetDuration(), timing.GetRepeatCount(), timing.GetTriggerDelayTime(),
                            timing.GetAutoReverse() == PowerPoint::msoTrue);
    const boost::shared_ptr<genswf::CPptShape> shape = effect.GetShape();
    if (!shape)
        return time;
    // Text that is animated unit by unit takes longer the more units it has, so the plain time is
    // extended by their count. Effects on the text as a whole keep the plain time.
    const int textUnit = effect.GetEffectInformation()->GetTextUnitEffect();
    if (textUnit == PowerPoint::msoAnimTextUnitEffectByCharacter || textUnit == PowerPoint::msoAnimTextUnitEffectByWord)
        time = TextUnitTime(time, CountTextUnits(effect, *shape, textUnit));
    return time;
}

std::wstring TrimLineEnds(const std::wstring& text)
{
    // Only line ends at the two edges go; inner ones and spaces stay. In "\r\nTitle\r" the first
    // kept position is 2 and the last 6, so 5 characters remain.
    const std::size_t first = text.find_first_not_of(L"\r\n");
    if (first == std::wstring::npos)
        return std::wstring();
    return text.substr(first, text.find_last_not_of(L"\r\n") - first + 1);
}

} // namespace

// The tags are taken from slide_, not from the parameter, which has been moved from. Members are
// initialised in order of declaration, so slide_ has to be declared before tags_.
CSerializerSlide::CSerializerSlide(boost::shared_ptr<genswf::CPptSlide> slide)
    : slide_(std::move(slide)), tags_(slide_->GetTags())
{
    BuildAnimationSteps();
}

CSerializerSlide::~CSerializerSlide() = default;

const std::wstring& CSerializerSlide::GetSlideId() const
{
    // The application keeps this id when slides are reordered, which makes it usable as the second
    // key beside the tagged id in ReadCurrentSlideList.
    if (!slideId_)
        slideId_ = dvkutils::int_to_string(slide_->GetSlideID());
    return *slideId_;
}

const std::wstring& CSerializerSlide::GetTitle() const
{
    if (title_)
        return *title_;
    std::wstring title;
    // A title is a nicety: whatever fails here leaves it empty.
    try {
        tags_.GetTag(kTagSlideTitle, title);
        // A title in the tag wins; the title placeholder is asked only when the tag gives none.
        if (title.empty()) {
            const auto shapes = slide_->GetShapes();
            if (shapes->HasTitle()) {
                const auto shape = shapes->GetTitle();
                if (shape->HasTextFrame() != 0) {
                    const auto frame = shape->GetTextFrame();
                    if (frame->HasText() != 0)
                        title = frame->GetTextRange()->GetText();
                }
            }
        }
    } catch (...) {
        // Any failure, out-of-memory ones included, leaves the count or title empty.
    }
    // Kept even when empty, so a slide without a title is not searched again on each call.
    title_ = std::move(title);
    return *title_;
}

const ISerializerTags& CSerializerSlide::GetTags() const
{
    return tags_;
}

ISerializerTags& CSerializerSlide::GetTags()
{
    return tags_;
}

bool CSerializerSlide::ExportImage(const std::wstring& path, unsigned int width, unsigned int height) const
{
    // The file name's own extension: a dot in a folder's name is no filter.
    std::wstring filter = dvkutils::get_extension(dvkutils::get_file_name(path));
    // For "C:\my.files\slide" the file name is "slide", which has no extension, so the image is
    // exported as png.
    if (filter.empty())
        filter = L"png";
    try {
        slide_->Export(path, filter, static_cast<int>(width), static_cast<int>(height));
    } catch (const genswf::CPPTException&) {
        // Only the wrapper's own exception is reported as false; others reach the caller.
        return false;
    }
    return true;
}

const CSerializerSlide::STransition& CSerializerSlide::Transition() const
{
    if (transition_)
        return *transition_;
    const auto transition = slide_->GetSlideShowTransition();
    // Without an entry effect there is no transition, so its time is 0. Otherwise the exact
    // duration is used where the application offers one, 1.5 seconds giving 1500, and else a
    // duration derived from the speed setting. Only the exact case sets the custom flag.
    if (transition->GetEntryEffect() == PowerPoint::ppEffectNone)
        transition_ = STransition{0, false};
    else if (transition->IsDurationAvailable())
        transition_ = STransition{SecondsToMilliseconds(transition->GetDuration()), true};
    else
        transition_ = STransition{TransitionSpeedToDuration(transition->GetSpeed()), false};
    return *transition_;
}

std::uint32_t CSerializerSlide::GetTransitionDuration() const
{
    return Transition().duration;
}

bool CSerializerSlide::IsCustomTransitionDurationAvailable() const
{
    return Transition().custom;
}

void CSerializerSlide::SetTransitionDuration(std::uint32_t milliseconds)
{
    // These are the values accepted when the slide offers only a speed setting: 750 passes, 800
    // throws. With custom durations the check does not apply.
    const bool speed = milliseconds == 0 || milliseconds == 500 || milliseconds == 750 || milliseconds == 1000;
    if (!IsCustomTransitionDurationAvailable() && !speed)
        ThrowException(L"try set custom transition duration when custom duration not available");
    // An unchanged value is not written again.
    if (milliseconds == GetTransitionDuration())
        return;
    const auto transition = slide_->GetSlideShowTransition();
    if (transition->GetEntryEffect() != PowerPoint::ppEffectNone) {
        if (transition->IsDurationAvailable())
            transition->SetDuration(static_cast<float>(MillisecondsToSeconds(milliseconds)));
        else
            transition->SetSpeed(TransitionDurationToSpeed(milliseconds));
    }
    // Only once the application has it: a failed write must not make the
    // next save believe there is nothing to write.
    transition_->duration = milliseconds;
}

const std::wstring& CSerializerSlide::GetNotes() const
{
    if (!notes_)
        notes_ = slide_->GetNotesText();
    return *notes_;
}

void CSerializerSlide::SetNotes(const std::wstring& notes)
{
    slide_->SetNotesText(notes);
}

bool CSerializerSlide::IsHidden() const
{
    if (!hidden_)
        hidden_ = slide_->GetSlideShowTransition()->IsHidden() == PowerPoint::msoTrue;
    return *hidden_;
}

bool CSerializerSlide::IsDurationDefaulted() const
{
    return durationDefaulted_;
}

unsigned int CSerializerSlide::GetAnimationStepCount() const
{
    return static_cast<unsigned int>(steps_.size());
}

const ISerializerAnimationStep* CSerializerSlide::GetAnimationStep(unsigned int index) const
{
    // Points into steps_, which the slide owns; the caller must not delete it or keep it longer
    // than the slide.
    return &steps_.at(index);
}

void CSerializerSlide::SetAdvanceTime(std::uint32_t milliseconds)
{
    slide_->GetSlideShowTransition()->SetAdvanceTime(static_cast<float>(MillisecondsToSeconds(milliseconds)));
}

bool CSerializerSlide::IsAdvanceOnTime() const
{
    // The application answers with a tri-state value, of which only msoTrue counts as yes.
    if (!advanceOnTime_)
        advanceOnTime_ = slide_->GetSlideShowTransition()->GetAdvanceOnTime() == PowerPoint::msoTrue;
    return *advanceOnTime_;
}

float CSerializerSlide::GetAdvanceTime() const
{
    if (advanceTime_)
        return *advanceTime_;
    // When the slide advances on time the application's value counts. Otherwise the seconds come
    // from the slide's tag, so a time can be known even though the slide waits for a click.
    if (IsAdvanceOnTime()) {
        advanceTime_ = slide_->GetSlideShowTransition()->GetAdvanceTime();
    } else {
        std::wstring text;
        tags_.GetTag(kTagAdvanceTime, text);
        advanceTime_ = ParseSecondsText(text);
    }
    return *advanceTime_;
}

void CSerializerSlide::BuildAnimationSteps()
{
    const int version = slide_->GetPresentation()->GetApplication()->GetVersion();
    // Time lines came with 2002, custom layouts with 2007.
    if (version < PowerPoint::kPowerPoint2002)
        ThrowException(L"PowerPoint 2000 or less not supported");
    // Stays null before 2007, so each later use checks it first.
    boost::shared_ptr<genswf::CPptCustomLayout> layout;
    if (version >= PowerPoint::kPowerPoint2007)
        layout = slide_->GetCustomLayout();
    // The master's shapes appear only if the slide shows them and its layout, where there is one,
    // does too.
    const bool includeMaster = slide_->GetDisplayMasterShapes() == PowerPoint::msoTrue &&
                               (!layout || layout->GetDisplayMasterShapes() == PowerPoint::msoTrue);

    CAnimationStepEstimator estimator(steps_);
    // The estimator carries a name and pending time from one effect to the next, so the order of
    // the three time lines matters: master, layout, slide. The slide's own shapes do not depend on
    // the master setting, hence the true in its call.
    CollectTimeLine(estimator, *slide_->GetDesign()->GetSlideMaster()->GetTimeLine(), includeMaster);
    if (layout)
        CollectTimeLine(estimator, *layout->GetTimeLine(), includeMaster);
    CollectTimeLine(estimator, *slide_->GetTimeLine(), true);

    const float advanceTime = GetAdvanceTime();
    // Closes the estimate before the recorded times are applied, as those need the finished list
    // of steps.
    estimator.Finish(advanceTime);
    ApplyRecordedTimes(estimator, advanceTime);
    // A slide without steps still needs a length. An advance time of 5 passes a transition of 0
    // and leaves the real one unread; an advance time of 0 passes the slide's transition. The
    // returned flag is what IsDurationDefaulted reports.
    if (steps_.empty()) {
        // Only a slide with a transition is asked for it.
        const std::uint32_t transition = advanceTime != 0 ? 0 : GetTransitionDuration();
        durationDefaulted_ =
            estimator.AddStepOfEmptySlide(advanceTime, transition, CSettings::Instance().GetEmptySlideDuration());
    }
}

void CSerializerSlide::CollectTimeLine(CAnimationStepEstimator& estimator, genswf::CPptTimeLine& timeLine,
                                       bool includeShapes)
{
    const auto sequence = timeLine.GetMainSequence();
    const int count = sequence->GetCount();
    for (int i = 0; i < count; ++i) {
        genswf::CPptEffect& effect = *sequence->GetItem(i);
        const int trigger = effect.GetTiming()->GetTriggerType();
        const boost::shared_ptr<genswf::CPptShape> shape = effect.GetShape();
        // Called before the filters below, so the estimator still learns the trigger of an effect
        // that is then skipped, for example on a hidden shape.
        estimator.StartEffect(trigger);
        // Handled before includeShapes is looked at: a placeholder effect is judged by the slide's
        // own placeholder, so it can count even when the master's shapes are not shown.
        if (shape && shape->GetType() == PowerPoint::msoPlaceholder) {
            AddPlaceholderEffect(estimator, effect, shape->GetPlaceholderFormat()->GetType(), trigger);
            continue;
        }
        if (!includeShapes || !shape || shape->GetVisible() == PowerPoint::msoFalse)
            continue;
        const float time = EffectTimeOf(effect);
        // The first counted effect names the step, falling back to the shape's name if it has no
        // display name of its own.
        if (!estimator.IsNamed()) {
            std::wstring name = effect.GetDisplayName();
            estimator.SetName(name.empty() ? shape->GetName() : name);
        }
        estimator.AddEffect(trigger, time);
    }
}

void CSerializerSlide::AddPlaceholderEffect(CAnimationStepEstimator& estimator, genswf::CPptEffect& effect,
                                            int placeholderType, int triggerType)
{
    // Done before the search, so the name is set even if no placeholder matches and no time is
    // added.
    if (!estimator.IsNamed())
        estimator.SetName(effect.GetDisplayName());
    // The effect may belong to the master or the layout: what it animates on
    // this slide is the slide's own placeholder of the same kind.
    const int wanted = PlaceholderClass(placeholderType);
    // Other kinds, such as a footer, have no counterpart here and add no time.
    if (wanted < 0)
        return;
    const auto shapes = slide_->GetShapes();
    const int count = shapes->GetCount();
    boost::shared_ptr<genswf::CPptShape> match;
    // The first visible placeholder of the class wins, so with two bodies the second is never
    // considered.
    for (int i = 0; i < count && !match; ++i) {
        auto shape = shapes->GetItem(i);
        if (shape->GetVisible() == PowerPoint::msoTrue && shape->GetType() == PowerPoint::msoPlaceholder &&
            PlaceholderClass(shape->GetPlaceholderFormat()->GetType()) == wanted)
            match = std::move(shape);
    }
    if (!match)
        return;
    // Without a text frame there are no paragraphs to check, so the time counts as it is. A click
    // closes the step only if time is pending, which keeps an effect of no length from making a
    // step of its own.
    if (match->HasTextFrame() == 0) {
        estimator.AddTime(EffectTimeOf(effect));
        if (IsClickTrigger(triggerType) && estimator.PendingTime() > 0)
            estimator.Flush();
        return;
    }
    const auto frame = match->GetTextFrame();
    // An empty placeholder shows nothing in the slide show, so animating it takes no time.
    if (frame->HasText() == 0)
        return;
    const auto paragraphs = frame->GetTextRange()->GetParagraphs(-1, -1);
    // Only a paragraph the slide has; one past the last names nothing.
    const int paragraph = effect.GetParagraph();
    if (paragraph >= paragraphs->GetCount())
        return;
    // A paragraph's text can include its line end, so a blank one may read as "\r" and not as
    // empty. One that holds only spaces still counts.
    if (TrimLineEnds(paragraphs->GetParagraphs(paragraph, 1)->GetText()).empty())
        return;
    // Counted as following what came before, whatever its trigger.
    estimator.AddEffect(kTriggerAfterPrevious, EffectTimeOf(effect));
}

void CSerializerSlide::ApplyRecordedTimes(CAnimationStepEstimator& estimator, float advanceTime)
{
    // The tag belongs to the slide itself, so recorded times stay with it when slides are
    // reordered.
    std::wstring timing;
    tags_.GetTag(kTagTiming, timing);
    estimator.ApplyRecordedTimes(ParseTimingTag(timing), advanceTime);
}

} // namespace libpresentation
