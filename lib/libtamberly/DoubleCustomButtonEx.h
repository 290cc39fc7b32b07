#pragma once

#include <libribbon/CustomButtonEx.h>

#include <boost/shared_ptr.hpp>

#include <win32/geometry.h>
#include <win32/types.h>

namespace libtamberly {

/// Two image buttons sharing one place, one of them shown at a time (or
/// neither): follow on and off, mute and unmute.
class CDoubleCustomButtonEx {
public:
    using Button = CCustomButtonEx;
    /// Bits of the state.
    enum : int { kFirst = 1, kSecond = 2 };

    CDoubleCustomButtonEx(boost::shared_ptr<Button> first, boost::shared_ptr<Button> second);
    virtual ~CDoubleCustomButtonEx();
    CDoubleCustomButtonEx(const CDoubleCustomButtonEx&) = delete;
    CDoubleCustomButtonEx& operator=(const CDoubleCustomButtonEx&) = delete;

    /// Both buttons as children of `parent`, each in its image size at (0, 0);
    /// the one of the state is shown.
    void Create(HWND parent, UINT firstId, UINT secondId);
    /// Both at the point, in the first button's image size.
    void MoveTo(const POINT& point);
    int GetState() const { return state_; }
    /// Shows the buttons of the new state (unless the pair is hidden), hides the other.
    void SetState(int state);
    /// Hidden hides both and keeps the state.
    void Show(bool show);
    void Enable(bool enable);
    Button& First() const { return *first_; }
    Button& Second() const { return *second_; }

private:
    int state_ = kFirst;
    bool shown_ = true;
    boost::shared_ptr<Button> first_;
    boost::shared_ptr<Button> second_;
};

} // namespace libtamberly
