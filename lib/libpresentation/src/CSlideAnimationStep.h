#pragma once

#include <libpresentation/ISlideAnimationStep.h>

#include <libpresentation/Forward.h>

#include <optional>

namespace libpresentation {

class CSlide;

/// One step of a slide. Its duration and name are read from the serializer
/// once; its offset and start are cached until a change of an earlier duration
/// drops them.
class CSlideAnimationStep : public ISlideAnimationStep {
public:
    CSlideAnimationStep(const ISerializerAnimationStep& serializer, CSlide& slide, unsigned int index);
    ~CSlideAnimationStep() override;
    CSlideAnimationStep(const CSlideAnimationStep&) = delete;
    CSlideAnimationStep& operator=(const CSlideAnimationStep&) = delete;

    unsigned int GetIndex() const override;
    unsigned int GetSlideIndex() const override;
    std::uint32_t GetDuration() const override;
    void SetDuration(std::uint32_t milliseconds) override;
    void ClampDuration(std::uint32_t& milliseconds) const override;
    std::uint32_t GetOffset() const override;
    std::uint32_t GetStartTime() const override;
    const std::wstring& GetName() const override;
    void GetDisplayName(std::wstring& text, bool zeroBased) const override;
    void Invalidate() override;

    /// Drops the cached offset and start of this step alone.
    void ClearTimes();

private:
    const ISerializerAnimationStep* serializer_;
    CSlide* slide_;
    unsigned int index_;
    mutable std::optional<std::wstring> name_;
    mutable std::optional<std::uint32_t> duration_;
    mutable std::optional<std::uint32_t> offset_;
    mutable std::optional<std::uint32_t> startTime_;
};

} // namespace libpresentation
