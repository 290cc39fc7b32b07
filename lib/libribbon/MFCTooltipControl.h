#pragma once

#include <mfc/geometry.h>

#include <win32/gdi.h>

#include <memory>

namespace libribbon {

/// The tooltip extras of the program's ribbon elements: a picture and where
/// the ribbon's tooltip places it.
class CMFCTooltipControl {
public:
    /// Placement values as stored: 0 not set, 1 default layout, 2 picture on top.
    enum Placement { PlacementNotSet = 0, PlacementDefault = 1, PlacementTop = 2 };

    virtual ~CMFCTooltipControl() = default;

    /// Keeps a 32-bit top-down copy of the source; nothing changes when the
    /// source cannot be read. Throws std::runtime_error "invalid bitmap data
    /// size" when the copy cannot be made.
    void SetImage(HBITMAP source);
    bool HasImage() const { return picture_ != nullptr; }
    /// 0 x 0 without a picture.
    CSize GetImageSize() const { return size_; }
    /// The held copy, null when none; it stays the mixin's.
    HBITMAP GetImage() const;
    void ResetImage();

    int GetPlacement() const { return placement_; }
    void SetPlacement(int placement) { placement_ = placement; }

    /// Copies picture and placement (the copy shares the picture).
    void CopyTooltipFrom(const CMFCTooltipControl& other);

private:
    int placement_ = PlacementNotSet;
    std::shared_ptr<void> picture_;
    CSize size_;
};

} // namespace libribbon
