#pragma once

#include <mfc/dc.h>

#include <string>

namespace libtamberly {

/// Fills the rectangle and writes the label in its middle, grey on the fill.
void PaintPlaceholder(CDC& dc, const CRect& rect, COLORREF background, const std::wstring& label);

} // namespace libtamberly
