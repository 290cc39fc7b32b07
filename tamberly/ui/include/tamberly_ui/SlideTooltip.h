#pragma once

#include <mfc/mfc_tooltip_ctrl.h>

namespace libtamberly {

/// The slide thumbnails' tooltip: the class library's, with the slide's name
/// as label and its times as description.
class CSlideTooltip : public CMFCToolTipCtrl {};

} // namespace libtamberly
