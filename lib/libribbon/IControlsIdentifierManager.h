#pragma once

#include <string>

namespace libribbon {

/// Gives every control's string id a numeric command id.
class IControlsIdentifierManager {
public:
    virtual ~IControlsIdentifierManager() = default;
    /// The first string id (in id order) mapped to the command id; empty when none.
    virtual std::wstring GetName(unsigned commandId) const = 0;
    /// The command id of the name; 0 when it has none (nothing is given out).
    virtual unsigned GetId(const std::wstring& name) const = 0;
    virtual unsigned GetOrCreateId(const std::wstring& name) = 0;
    /// The fixed id of a control the class library handles itself (types 0 to 8).
    virtual unsigned GetSpecialId(const int& type, const std::wstring& name) = 0;
};

} // namespace libribbon
