#pragma once

#include <string>
#include <vector>

namespace libribbon {

/// Finds controls by their string id; several controls may share one id.
template <class Dispatcher, class Control>
class IControlsCollection {
public:
    /// Appends every control under the id, in the order of adding.
    virtual void GetControls(const std::wstring& id, std::vector<Control*>& out) const = 0;
    /// Removes the entry of this very control (not merely the first under its id).
    virtual bool Remove(const std::wstring& id, const Control* control) = 0;
    /// The first dispatcher under the id; throws std::runtime_error when none.
    virtual Dispatcher* GetDispatcher(const std::wstring& id) const = 0;
    /// Null when the index is not below the count.
    virtual Control* GetControlAt(unsigned index) const = 0;
    /// The first control under the id; throws std::runtime_error when none.
    virtual Control* GetControl(const std::wstring& id) const = 0;
    virtual unsigned GetCount() const = 0;
    /// False when the control is not also a dispatcher.
    virtual bool Add(const std::wstring& id, Control* control) = 0;
    virtual ~IControlsCollection() = default;
};

} // namespace libribbon
