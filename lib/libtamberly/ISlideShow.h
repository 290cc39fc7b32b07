#pragma once

#include <powerpoint/object_model.h>
#include <win32/user_types.h>

#include <boost/shared_ptr.hpp>

namespace libtamberly::slideshow {

/// PowerPoint's slide show of the open presentation, run inside a window of
/// the editor, in front of a black dummy slide. Slide indexes are the model's
/// (zero-based, without the dummy slide). PowerPoint calls that can block in a
/// running show are made on a thread of the show's own; every wait of the
/// caller pumps its messages. User-interface thread only.
class ISlideShow {
public:
    virtual ~ISlideShow() = default;
    /// The next animation step or slide; returns without waiting for it.
    virtual void Next() = 0;
    /// A running show enters the slide with its transition; a paused one shows
    /// it at once without it.
    virtual void GotoSlide(unsigned int index) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsRunning() const = 0;
    /// The black slide.
    virtual void ShowDummySlide() = 0;
    /// Posts a left click to the show window: a show waiting inside an effect goes on.
    virtual void Click() = 0;
    virtual HWND GetWindow() const = 0;
};

/// Runs the show of `presentation` in `host` (null: in PowerPoint's own
/// maximised frame), paused or running. Throws CSlideShowException, after
/// undoing what it had done, when a step fails.
boost::shared_ptr<ISlideShow> CreateSlideShow(PowerPoint::_Presentation* presentation, HWND host, bool running);
/// CreateSlideShow, then GotoSlide(0).
boost::shared_ptr<ISlideShow> StartSlideShow(PowerPoint::_Presentation* presentation, HWND host, bool running);
/// The topmost ancestor; a window without a parent is its own root.
HWND GetRootWindow(HWND window);

} // namespace libtamberly::slideshow
