#pragma once

#include <libribbon/MFCTooltipControl.h>

#include <mfc/geometry.h>

namespace libribbon {

/// What the program's class-library elements add to the element T: the
/// tooltip extras, and whether a narrow bar may shrink the element to its
/// small picture alone.
template <class T>
class CMFCRibbonControlImpl : public T, public CMFCTooltipControl {
public:
    using T::T;

    /// False without compact mode allowed or without a small picture.
    BOOL HasCompactMode() const override
    {
        return compactModeAllowed_ && T::GetImageSize(FALSE) != CSize(0, 0) ? TRUE : FALSE;
    }
    void SetCompactModeAllowed(bool allowed) { compactModeAllowed_ = allowed; }
    bool IsCompactModeAllowed() const { return compactModeAllowed_; }

protected:
    void CopyControlFrom(const CMFCRibbonControlImpl& other)
    {
        CopyTooltipFrom(other);
        compactModeAllowed_ = other.compactModeAllowed_;
    }

private:
    bool compactModeAllowed_ = true;
};

} // namespace libribbon
