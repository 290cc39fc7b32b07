#pragma once

// Drawing bitmaps, loading bitmap resources with their size, and moving pixels
// between byte vectors and bitmaps. A padded pixel buffer holds rows of stride
// bytes, top row first: width x bits per pixel / 8 (rounded down), rounded up
// to a multiple of 4. A packed buffer holds rows of exactly width x bits per
// pixel / 8 bytes. Bytes are in the DIB layout of their bit count.

#include <boost/shared_ptr.hpp>

#include <win32/geometry.h>

#include <cstdint>
#include <vector>

class CBitmap;
class CDC;

/// stride x height.
std::uint32_t GetDibImageSize(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel);

/// Copies the bitmap unscaled into the rectangle, from its origin.
void DrawBitmap(CBitmap* bitmap, CDC* dc, const RECT& rect);

/// Stretches the whole bitmap into the rectangle (COLORONCOLOR).
void StretchBitmap(CBitmap* bitmap, CDC* dc, const RECT& rect);

/// A bitmap resource of the class library's resource module, its dimension set
/// to its own size; a bitmap without a handle when the resource is missing.
boost::shared_ptr<CBitmap> LoadBitmapWithDimension(std::uint16_t id);

/// Replaces the target's bitmap by a picture of the padded pixels, in the
/// format of that bit count, with its dimension set to its size. Throws
/// std::invalid_argument "pixel buffer too short" for fewer than stride x height
/// bytes and std::runtime_error "can't allocate memory" when the picture cannot
/// be made; the target is unchanged then.
void CreateBitmapFromPixels(const boost::shared_ptr<CBitmap>& target, const std::vector<unsigned char>& pixels,
                            std::int32_t width, std::int32_t height, std::uint16_t bitsPerPixel);

/// Resizes `padded` to stride x height and copies each packed row to the start
/// of its padded row. Throws std::out_of_range for a row that does not lie
/// wholly inside `packed`; the rows before it have been copied.
void PadPixelRows(const std::vector<unsigned char>& packed, std::vector<unsigned char>& padded, std::uint32_t width,
                  std::uint32_t height, std::uint32_t bitsPerPixel);

void CreateBitmapFromPackedPixels(const boost::shared_ptr<CBitmap>& target, const std::vector<unsigned char>& packed,
                                  std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel);

/// The bitmap's pixels in its own format as a padded buffer, top row first, with
/// its width and height; false for a bitmap without pixels or a failed read.
bool GetBitmapPixels(const boost::shared_ptr<CBitmap>& bitmap, std::vector<unsigned char>& pixels, std::uint32_t& width,
                     std::uint32_t& height);
