#pragma once

#include <libpresentation/ISerializerAnimationStep.h>

namespace libpresentation {

/// An animation step as the slide serializer estimated it; never changes.
class CSerializerAnimationStep : public ISerializerAnimationStep {
public:
    CSerializerAnimationStep(std::uint32_t duration, std::wstring name);
    ~CSerializerAnimationStep() override;
    CSerializerAnimationStep(const CSerializerAnimationStep&) = delete;
    CSerializerAnimationStep& operator=(const CSerializerAnimationStep&) = delete;

    std::uint32_t GetDuration() const override;
    const std::wstring& GetName() const override;

private:
    std::uint32_t duration_;
    std::wstring name_;
};

} // namespace libpresentation
