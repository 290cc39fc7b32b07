#pragma once

#include <libtamberly/CommandImpl.h>

#include <libpresentation/Forward.h>

#include <cstdint>

namespace libtamberly {

/// Asks the slide for a new transition duration; undo asks for the old one.
/// The slide clamps the value (and ignores it without a transition).
class CCmdChangeSlideTransitionDuration : public CCommandImpl<ICommand> {
public:
    CCmdChangeSlideTransitionDuration(libpresentation::ISlide* slide, std::uint32_t duration,
                                      const std::wstring& description);

protected:
    void ExecuteImpl() override;
    void UnexecuteImpl() override;

private:
    libpresentation::ISlide* slide_;
    std::uint32_t newDuration_;
    std::uint32_t oldDuration_;
};

} // namespace libtamberly
