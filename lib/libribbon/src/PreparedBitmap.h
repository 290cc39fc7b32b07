#pragma once

// Pictures for the ribbon's image lists: 32 bits per pixel, premultiplied
// alpha, fitted to an exact size by centring (cropped equally on both sides
// when larger, never scaled). The source is only read: the result is always
// a new bitmap the caller owns.

#include <mfc/geometry.h>

#include <win32/gdi.h>

#include <string>

namespace libribbon {

/// A bitmap of fewer than 32 bits becomes opaque; a 32-bit one is taken as
/// straight alpha and premultiplied unless `premultiplied` says it is already.
/// Null when the source cannot be read. Throws std::runtime_error "invalid
/// bitmap data size" when the result cannot be made.
HBITMAP PrepareBitmap(HBITMAP source, CSize size, bool premultiplied = false);
/// The same from a picture file of any format the image loader reads; null
/// when it cannot be loaded.
HBITMAP PreparePictureFile(const std::wstring& path, CSize size);

} // namespace libribbon
