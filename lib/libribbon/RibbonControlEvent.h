#pragma once

namespace libribbon {

/// What a user did to a ribbon control; 0 is never fired and, as a
/// subscription filter, stands for every event.
enum RibbonControlEvent : unsigned {
    RibbonControlEventAll = 0,
    RibbonControlEventButton = 1,
    RibbonControlEventCheckBox = 2,
    RibbonControlEventComboBoxItemChosen = 3,
    RibbonControlEventGallery = 4,
    RibbonControlEventColorChosen = 5,
    RibbonControlEventColorPreviewed = 6,
    RibbonControlEventColorPreviewEnded = 7,
    RibbonControlEventComboBoxItemPreviewed = 8,
    RibbonControlEventUndoRedo = 9,
};

} // namespace libribbon
