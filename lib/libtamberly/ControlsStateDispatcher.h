#pragma once

#include <libtamberly/ControlsStateDispatcherImpl.h>
#include <libtamberly/IControlStateListener.h>
#include <libtamberly/IControlsStateDispatcher.h>

#include <boost/shared_ptr.hpp>

namespace libtamberly {

/// The process-wide control-state registry, for controls whose state comes
/// from a view rather than from the editor core: the timeline window tells
/// whether clips are selected and the main window's delete button follows.
class CControlsStateDispatcher
    : public CControlsStateDispatcherImpl<boost::shared_ptr<IControlStateListener>, IControlsStateDispatcher> {
public:
    /// Delete the selected clips: enabled while tracks are selected.
    static constexpr unsigned int kDeleteClipsControlId = 32787;

    /// Made on first use, destroyed at exit.
    static CControlsStateDispatcher& Instance();
};

} // namespace libtamberly
