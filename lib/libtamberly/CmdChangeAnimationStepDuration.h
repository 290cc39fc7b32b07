#pragma once

#include <libtamberly/CommandImpl.h>

#include <libpresentation/Forward.h>

#include <cstdint>

namespace libtamberly {

/// Sets an animation step's duration; undo sets the old one (the step raises
/// values below 1 ms to 1 ms).
class CCmdChangeAnimationStepDuration : public CCommandImpl<ICommand> {
public:
    CCmdChangeAnimationStepDuration(libpresentation::ISlideAnimationStep* step, std::uint32_t duration,
                                    const std::wstring& description);

protected:
    void ExecuteImpl() override;
    void UnexecuteImpl() override;

private:
    libpresentation::ISlideAnimationStep* step_;
    std::uint32_t newDuration_;
    std::uint32_t oldDuration_;
};

} // namespace libtamberly
