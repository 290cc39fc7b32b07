#include "CSlide.h"

#include "CSlideAnimationSteps.h"
#include "CSlides.h"
#include "Times.h"

#include <libpresentation/ISerializerSlide.h>

#include <libpresentation/Settings.h>

#include <atl/image.h>
#include <dvkutils/string_utils.h>
#include <dvkutils/temp_folder.h>
#include <win32/file.h>

namespace libpresentation {

namespace {

// The transition speeds fast, medium and slow, and the range of free durations.
constexpr std::uint32_t TRANSITION_FAST = 500;
constexpr std::uint32_t TRANSITION_MEDIUM = 750;
constexpr std::uint32_t TRANSITION_SLOW = 1000;
constexpr std::uint32_t TRANSITION_SHORTEST = 10;
constexpr std::uint32_t TRANSITION_LONGEST = 60000;

} // namespace

CSlide::CSlide(const ISerializerSlide& serializer, CSlides& slides, unsigned int index)
    : serializer_(&serializer), slides_(&slides), steps_(new CSlideAnimationSteps(serializer, *this)), index_(index)
{
    // Once any slide had its duration defaulted the kind stays set, so that
    // saving writes real timings for it.
    ISlidesModified& modified = slides.GetSlidesModified();
    modified.SetModified(serializer.IsDurationDefaulted() || modified.IsModified(SLIDES_MODIFIED_DEFAULTED_DURATION),
                         SLIDES_MODIFIED_DEFAULTED_DURATION);
}

CSlide::~CSlide() = default;

const std::wstring& CSlide::GetTitle() const
{
    return serializer_->GetTitle();
}

unsigned int CSlide::GetIndex() const
{
    return index_;
}

void CSlide::GetDisplayName(std::wstring& text, bool zeroBased) const
{
    text = dvkutils::uint_to_string(zeroBased ? index_ : index_ + 1) + L". " + GetTitle();
}

bool CSlide::ExportImage(const std::wstring& path, unsigned int width, unsigned int height) const
{
    return serializer_->ExportImage(path, width, height);
}

HBITMAP CSlide::GetThumbnail(unsigned int width, unsigned int height) const
{
    std::wstring path;
    try {
        path = dvkutils::make_unique_file_name(CSettings::Instance().GetTempFolder(), L"thumb", L"png");
    } catch (const std::exception&) {
        return nullptr; // no temporary folder: no picture
    }
    // The file goes in every case, also when the export failed after writing
    // part of it or the picture cannot be read.
    if (!ExportImage(path, width, height)) {
        DeleteFileW(path.c_str());
        return nullptr;
    }
    ATL::CImage image;
    const bool loaded = SUCCEEDED(image.Load(path.c_str()));
    DeleteFileW(path.c_str());
    return loaded ? image.Detach() : nullptr;
}

std::uint32_t CSlide::GetTransitionDuration() const
{
    if (!transitionDuration_)
        transitionDuration_ = serializer_->GetTransitionDuration();
    return *transitionDuration_;
}

std::uint32_t CSlide::GetDuration() const
{
    return AddTimes(GetTransitionDuration(), steps_->GetDuration());
}

const ISlideAnimationSteps& CSlide::GetAnimationSteps() const
{
    return *steps_;
}

ISlideAnimationSteps& CSlide::GetAnimationSteps()
{
    return *steps_;
}

std::uint32_t CSlide::GetStartTime() const
{
    if (startTime_)
        return *startTime_;
    // Each start is the previous slide's end. Go back to the nearest slide
    // whose start is known, then forward, caching every start on the way, so
    // that a read after an invalidation computes each start once and a long
    // presentation never recurses deeply.
    unsigned int first = index_;
    while (first > 0 && !slides_->Slide(first - 1).startTime_)
        --first;
    std::uint32_t start = first == 0 ? 0 : slides_->Slide(first - 1).GetEndTime();
    for (unsigned int i = first; i < index_; ++i) {
        const CSlide& slide = slides_->Slide(i);
        slide.startTime_ = start;
        start = AddTimes(start, slide.GetDuration());
    }
    startTime_ = start;
    return start;
}

std::uint32_t CSlide::GetEndTime() const
{
    return AddTimes(GetStartTime(), GetDuration());
}

void CSlide::SetTransitionDuration(std::uint32_t milliseconds)
{
    const std::uint32_t current = GetTransitionDuration();
    // A slide without a transition effect has nothing to lengthen.
    if (current == 0 || milliseconds == current)
        return;
    transitionDuration_ = ClampTransitionDuration(milliseconds);
    InvalidateStartTime();
}

std::uint32_t CSlide::ClampTransitionDuration(std::uint32_t milliseconds) const
{
    if (GetTransitionDuration() == 0)
        return 0;
    if (!serializer_->IsCustomTransitionDurationAvailable()) {
        if (milliseconds < TRANSITION_MEDIUM)
            return TRANSITION_FAST;
        if (milliseconds < TRANSITION_SLOW)
            return TRANSITION_MEDIUM;
        return TRANSITION_SLOW;
    }
    if (milliseconds <= TRANSITION_SHORTEST)
        return TRANSITION_SHORTEST;
    if (milliseconds >= TRANSITION_LONGEST)
        return TRANSITION_LONGEST;
    return milliseconds;
}

const std::wstring& CSlide::GetNotes() const
{
    if (!notes_)
        notes_ = serializer_->GetNotes();
    return *notes_;
}

void CSlide::SetNotes(const std::wstring& notes)
{
    notes_ = notes;
    slides_->GetSlidesModified().SetModified(true, SLIDES_MODIFIED_NOTES);
}

bool CSlide::IsHidden() const
{
    if (!hidden_)
        hidden_ = serializer_->IsHidden();
    return *hidden_;
}

const ISlides& CSlide::GetSlides() const
{
    return *slides_;
}

ISlides& CSlide::GetSlides()
{
    return *slides_;
}

void CSlide::InvalidateStartTime()
{
    slides_->ClearTimesFrom(index_);
}

void CSlide::ClearTimes()
{
    startTime_.reset();
    steps_->ClearTimesFrom(0);
}

} // namespace libpresentation
