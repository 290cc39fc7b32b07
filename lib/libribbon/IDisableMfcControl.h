#pragma once

namespace libribbon {

/// Elements whose enabled state the application sets (and the update pass keeps).
class IDisableMfcControl {
public:
    virtual ~IDisableMfcControl() = default;
    virtual void Disable(bool disable) = 0;
    virtual bool IsDisabled() const = 0;
};

} // namespace libribbon
