#pragma once

class CEvent;

namespace libtamberly {

/// A unit of background work for the track task pools (waveforms, thumbnails).
class ITrackTask {
public:
    virtual ~ITrackTask() = default;
    /// True when `other` does the same work, so the pool need not run both.
    virtual bool IsSameTask(const ITrackTask& other) const = 0;
    /// Runs on a worker thread. `slotIndex` stays the same for the life of the
    /// run; long work polls `cancel` with a zero time-out and returns early
    /// when it is set.
    virtual void Execute(unsigned int slotIndex, CEvent& cancel) = 0;
};

} // namespace libtamberly
