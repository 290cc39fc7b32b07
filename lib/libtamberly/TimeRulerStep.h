#pragma once

namespace libtamberly {

/// The ruler's label step for a timeline duration and a scale: the first of
/// the fixed steps (100 ms .. 24 h) that keeps labels apart by at least 50
/// pixels (100 on timelines of 11 hours or more at 99 ms per pixel or less).
class CTimeRulerStep {
public:
    CTimeRulerStep(unsigned durationMs, unsigned msPerPixel);

    bool IsSubSecond() const { return subSecond_; }
    float GetStepPixels() const { return stepPixels_; }
    unsigned GetStepMs() const { return stepMs_; }

private:
    bool subSecond_ = false;
    float stepPixels_ = 0;
    unsigned stepMs_ = 0;
};

} // namespace libtamberly
