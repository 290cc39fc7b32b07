#pragma once

#include <libtamberly/IEventDispatcher.h>

#include <cstdint>

namespace libtamberly {

/// The shared cursor: a time in milliseconds on the presentation timeline.
/// Listeners receive every new position.
class IPresentationCursor : public IEventDispatcher<unsigned int> {
public:
    virtual std::uint32_t GetPosition() const = 0;
    /// Stores and dispatches a different position; an equal one dispatches nothing.
    virtual void SetPosition(std::uint32_t position) = 0;
};

} // namespace libtamberly
