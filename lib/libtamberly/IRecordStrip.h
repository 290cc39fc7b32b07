#pragma once

#include <mfc/geometry.h>
#include <mfc/wnd.h>

namespace libtamberly {

/// Record, pause and stop for one kind of recording, placed in a row of the
/// timeline header. The application installs the real strips.
class IRecordStrip {
public:
    virtual ~IRecordStrip() = default;

    /// Creates the strip as a visible child of `parent`.
    virtual BOOL Create(CWnd* parent) = 0;
    /// Fits the strip round its buttons and moves it to `point`.
    virtual void Layout(const CPoint& point) = 0;
    /// Applies the current editor state.
    virtual void RefreshState() = 0;
    virtual void Show(bool show) = 0;
};

} // namespace libtamberly
