#pragma once

#include <libtamberly/IEventDispatcher.h>

namespace libtamberly {

/// A view of the recording buttons (the sync toolbar, the record-narration
/// dialog), driven by the sync controller. Its listeners receive the button
/// events (see CSyncController).
class ISyncButtons : public IEventDispatcher<unsigned int> {
public:
    virtual void UpdateTexts() = 0;
    virtual void EnablePrevSlide(bool enable) = 0;
    virtual void EnableNextSlide(bool enable) = 0;
    virtual void EnableStop(bool enable) = 0;
    virtual void SetCheckBox(bool checked) = 0;
    virtual bool IsCheckBoxChecked() const = 0;
    /// What the start button does, 0 to 9 (see CSyncController).
    virtual void SetStartButtonState(int state) = 0;
    virtual void EnableStartButton(bool enable) = 0;
    /// 0 nothing runs, 1 a pass runs, 2 preview paused, 3 recording paused, 4 sync pass paused.
    virtual void SetSessionMode(int mode) = 0;
    virtual void EnablePlayButtons(bool enable) = 0;
    virtual void SetAnimationsLeft(unsigned int steps) = 0;
    /// Milliseconds into the current slide.
    virtual void SetSlideTime(unsigned int milliseconds) = 0;
    virtual void SetDoneIsExit(bool exit) = 0;
    virtual void ShowCancelButton(bool show) = 0;
};

} // namespace libtamberly
