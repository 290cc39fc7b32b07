#pragma once

namespace libpresentation {

/// Kind 0: notes were changed in the model. For IsModified and for clearing,
/// kind 0 also stands for every kind at once.
constexpr unsigned int SLIDES_MODIFIED_NOTES = 0;
/// Kind 1: a slide's only step got the empty-slide duration at load time, so
/// saving must write real timings.
constexpr unsigned int SLIDES_MODIFIED_DEFAULTED_DURATION = 1;

/// The kinds of changes of the slides that are still to be saved.
class ISlidesModified {
public:
    virtual ~ISlidesModified() = default;

    /// For kind 0, whether any kind is pending; otherwise whether `kind` is.
    virtual bool IsModified(unsigned int kind) const = 0;
    /// True when `kind` is the one and only pending kind.
    virtual bool IsOnlyModified(unsigned int kind) const = 0;
    /// Adds or removes `kind`; removing kind 0 clears every kind.
    virtual void SetModified(bool modified, unsigned int kind) = 0;
};

} // namespace libpresentation
