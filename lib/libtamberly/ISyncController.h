#pragma once

namespace libtamberly {

/// Synchronised recording with the slide show, bound to one view of recording
/// buttons. Its full set of operations comes with the sync controller itself.
class ISyncController {
public:
    /// Kinds of a run.
    static constexpr int kKindPreview = 0;
    static constexpr int kKindSync = 1;
    static constexpr int kKindRecordAudio = 2;
    static constexpr int kKindRecordVideo = 3;

    virtual ~ISyncController() = default;
    /// Prepares the slide show and begins a run of `kind`.
    virtual void Start(int kind, int mode) = 0;
    /// Ends the run; `cancel` undoes every change it made.
    virtual void Stop(bool cancel) = 0;
    /// Starts, pauses or resumes the run's pass by the sync manager's state.
    virtual void Toggle() = 0;
};

} // namespace libtamberly
