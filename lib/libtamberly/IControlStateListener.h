#pragma once

namespace libtamberly {

/// A control (ribbon or tool button) that follows states given for its id.
class IControlStateListener {
public:
    virtual ~IControlStateListener() = default;
    virtual unsigned int GetControlId() const = 0;
    virtual void Enable(bool enable) = 0;
    virtual void SetChecked(bool checked) = 0;
    virtual void Show(bool show) = 0;
};

} // namespace libtamberly
