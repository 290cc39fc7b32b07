#pragma once

namespace libtamberly {

class ITimelineViewInfo;

/// Base of the timeline's row painters: the view they draw (not owned).
class CVizualizer {
public:
    explicit CVizualizer(const ITimelineViewInfo* view) : view_(view) {}
    virtual ~CVizualizer() = default;
    CVizualizer(const CVizualizer&) = delete;
    CVizualizer& operator=(const CVizualizer&) = delete;

protected:
    const ITimelineViewInfo* GetView() const { return view_; }

private:
    const ITimelineViewInfo* view_;
};

} // namespace libtamberly
