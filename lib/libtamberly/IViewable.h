#pragma once

#include <win32/user_types.h>

namespace libtamberly {

/// A controller that shows video in a window of a view.
class IViewable {
public:
    virtual void SetVideoWindow(HWND window) = 0;
    virtual void SetVideoRect(int left, int top, int width, int height) = 0;
    virtual ~IViewable() = default;
};

} // namespace libtamberly
