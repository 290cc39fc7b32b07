#pragma once

#include <win32/gdi.h>

#include <string>

class CMFCRibbonButton;
class CMFCRibbonBar;

namespace libribbon {

/// Puts a prepared picture into the element's category list: a first picture
/// is appended (twice into an empty list, so that index 0 stays unused, as
/// the class library's lists keep it), a later one replaces the element's.
/// The list copies it; the caller keeps the bitmap. FALSE outside a category.
BOOL SetElementImage(CMFCRibbonButton& element, HBITMAP bitmap, bool large);

/// The wrappers' SetImage: a copy of the bitmap prepared for the size of the
/// element's small (16 x 16) or large (32 x 32) pictures goes to the element.
/// The caller's bitmap is only read.
bool SetButtonImage(CMFCRibbonButton& element, HBITMAP bitmap, bool large);
bool SetButtonImage(CMFCRibbonButton& element, const std::wstring& path, bool large);

/// Appends the command id to the bar's quick access toolbar, after the
/// commands already there.
void AddToQuickAccess(CMFCRibbonBar& bar, unsigned commandId);

} // namespace libribbon
