#pragma once

#include <libpresentation/ISlide.h>

#include <boost/shared_ptr.hpp>

#include <optional>

namespace libpresentation {

class CSlideAnimationSteps;
class CSlides;

/// One slide of the model. Values read from the serializer are kept once read
/// and never read again; the start time is cached until a change of an
/// earlier duration drops it.
class CSlide : public ISlide {
public:
    CSlide(const ISerializerSlide& serializer, CSlides& slides, unsigned int index);
    ~CSlide() override;
    CSlide(const CSlide&) = delete;
    CSlide& operator=(const CSlide&) = delete;

    const std::wstring& GetTitle() const override;
    unsigned int GetIndex() const override;
    void GetDisplayName(std::wstring& text, bool zeroBased) const override;
    bool ExportImage(const std::wstring& path, unsigned int width, unsigned int height) const override;
    HBITMAP GetThumbnail(unsigned int width, unsigned int height) const override;
    std::uint32_t GetTransitionDuration() const override;
    std::uint32_t GetDuration() const override;
    const ISlideAnimationSteps& GetAnimationSteps() const override;
    ISlideAnimationSteps& GetAnimationSteps() override;
    std::uint32_t GetStartTime() const override;
    std::uint32_t GetEndTime() const override;
    void SetTransitionDuration(std::uint32_t milliseconds) override;
    std::uint32_t ClampTransitionDuration(std::uint32_t milliseconds) const override;
    const std::wstring& GetNotes() const override;
    void SetNotes(const std::wstring& notes) override;
    bool IsHidden() const override;
    const ISlides& GetSlides() const override;
    ISlides& GetSlides() override;
    void InvalidateStartTime() override;

    const CSlideAnimationSteps& Steps() const { return *steps_; }
    CSlideAnimationSteps& Steps() { return *steps_; }
    CSlides& List() { return *slides_; }
    /// Drops the cached start and the cached times of every step.
    void ClearTimes();

private:
    const ISerializerSlide* serializer_;
    CSlides* slides_;
    boost::shared_ptr<CSlideAnimationSteps> steps_;
    mutable std::optional<std::uint32_t> transitionDuration_;
    unsigned int index_;
    mutable std::optional<std::uint32_t> startTime_;
    mutable std::optional<std::wstring> notes_;
    mutable std::optional<bool> hidden_;
};

} // namespace libpresentation
