#pragma once

namespace genswf {

/// A value read from PowerPoint with the flag that says it was read. Nothing
/// clears the flag again: a wrapper is a snapshot of what it read first.
template <class T>
struct SCached {
    T value{};
    bool filled = false;
};

} // namespace genswf
