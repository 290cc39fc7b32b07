/*
 * Clears surfaces and draws images through cairo, onto a device context or into another image's
 * pixels. The constructors record whether the target is usable, and Clear and the full DrawImage
 * overload refuse to draw unless that status is Ok. The shorter DrawImage overloads only fill in
 * the source rectangle and forward. Both drawing paths pass a callback to Render, which picks the
 * target and turns cairo's result into a Status. Images hold straight alpha while cairo works on
 * premultiplied alpha, so pixels are converted on the way in and, for image targets, on the way
 * back.
 */
#include "codecs.h"

#include <win32/gdi_surface.h>

#include <cairo.h>

#include <functional>

namespace Gdiplus {

namespace {

/// A premultiplied cairo copy of an image's pixels.
class ImageSurface {
public:
    // The copy is converted before the surface is created over it, so cairo never sees the buffer
    // change behind its back.
    explicit ImageSurface(const std::vector<std::uint32_t>& pixels, int width, int height) : pixels_(pixels)
    {
        for (std::uint32_t& p : pixels_)
            p = detail::Premultiplied(p);
        surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                       CAIRO_FORMAT_ARGB32, width, height, width * 4);
    }
    // Runs before the members are destroyed, so cairo lets go of the buffer while `pixels_` still
    // exists. Copying is disabled because a copy would share the surface and release it twice.
    ~ImageSurface() { cairo_surface_destroy(surface_); }
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    cairo_surface_t* Get() const { return surface_; }
    /// Straight-alpha pixels after drawing into the surface.
    std::vector<std::uint32_t> Pixels()
    {
        // Makes cairo finish pending drawing before the buffer is read directly.
        cairo_surface_flush(surface_);
        std::vector<std::uint32_t> out(pixels_);
        for (std::uint32_t& p : out)
            p = detail::Straight(p);
        return out;
    }

private:
    std::vector<std::uint32_t> pixels_;
    cairo_surface_t* surface_;
};

} // namespace

Graphics::Graphics(HDC dc) : dc_(dc)
{
    if (!detail::Started())
        status_ = GdiplusNotInitialized;
    else if (!dc)
        status_ = InvalidParameter;
}

// Keeps the pointer without owning it, so the image must outlive the drawing calls made here.
Graphics::Graphics(Image* image) : image_(image)
{
    if (!detail::Started())
        status_ = GdiplusNotInitialized;
    else if (!image || image->pixels_.empty())
        status_ = InvalidParameter;
}

Status Graphics::SetInterpolationMode(InterpolationMode mode)
{
    // Only nearest neighbour is told apart later; DrawImage uses bilinear filtering for every
    // other mode.
    interpolation_ = mode;
    return Ok;
}

namespace {

Status FromCairo(cairo_status_t status)
{
    switch (status) {
    case CAIRO_STATUS_SUCCESS:
        return Ok;
    case CAIRO_STATUS_NO_MEMORY:
        return OutOfMemory;
    case CAIRO_STATUS_INVALID_SIZE:
    case CAIRO_STATUS_INVALID_STRIDE:
    case CAIRO_STATUS_INVALID_MATRIX:
        return InvalidParameter;
    default:
        return GenericError;
    }
}

// Draws with `draw` into the DC or into the target pixels, and reports what
// cairo made of it: a surface or context in error draws nothing.
Status Render(HDC dc, std::vector<std::uint32_t>* targetPixels, int targetWidth, int targetHeight,
              const std::function<void(cairo_t*)>& draw)
{
    Status drawn = Ok;
    const auto checked = [&](cairo_t* cr) {
        draw(cr);
        // Cairo errors stick to the context, so one check after `draw` catches a failure in any of
        // its calls.
        drawn = FromCairo(cairo_status(cr));
    };
    // `targetPixels` is null for a DC target, which is why this branch has to return before the
    // pointer is used.
    if (dc)
        return win32::DrawWithCairo(dc, checked) ? drawn : InvalidParameter;
    ImageSurface surface(*targetPixels, targetWidth, targetHeight);
    if (const Status status = FromCairo(cairo_surface_status(surface.Get())); status != Ok)
        return status;
    cairo_t* cr = cairo_create(surface.Get());
    checked(cr);
    cairo_destroy(cr);
    // Written back only on success, so a failed draw leaves the target image as it was. The whole
    // picture makes the round trip, including parts not drawn on.
    if (drawn == Ok)
        *targetPixels = surface.Pixels();
    return drawn;
}

} // namespace

Status Graphics::Clear(const Color& color)
{
    if (status_ != Ok)
        return status_;
    return Render(dc_, image_ ? &image_->pixels_ : nullptr, image_ ? image_->width_ : 0, image_ ? image_->height_ : 0,
                  [&](cairo_t* cr) {
                      // SOURCE replaces the old pixels, alpha included; the default operator would
                      // blend a translucent colour over them.
                      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                      cairo_set_source_rgba(cr, color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0,
                                            color.GetA() / 255.0);
                      cairo_paint(cr);
                  });
}

Status Graphics::DrawImage(Image* image, INT x, INT y)
{
    // The size is read from the image here, before the full overload can make its own null check.
    if (!image)
        return InvalidParameter;
    return DrawImage(image, Rect(x, y, image->width_, image->height_), 0, 0, image->width_, image->height_, UnitPixel);
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT width, INT height)
{
    return DrawImage(image, Rect(x, y, width, height));
}

Status Graphics::DrawImage(Image* image, const Rect& dest)
{
    if (!image)
        return InvalidParameter;
    return DrawImage(image, dest, 0, 0, image->width_, image->height_, UnitPixel);
}

Status Graphics::DrawImage(Image* image, const Rect& dest, INT sourceX, INT sourceY, INT sourceWidth, INT sourceHeight,
                           Unit, const void*, void*, void*)
{
    if (status_ != Ok)
        return status_;
    if (!image || image->pixels_.empty() || sourceWidth <= 0 || sourceHeight <= 0)
        return InvalidParameter;
    if (dest.Width == 0 || dest.Height == 0)
        return Ok;
    // A separate copy of the source, so an image can be drawn onto itself without reading pixels
    // already changed.
    ImageSurface source(image->pixels_, image->width_, image->height_);
    if (const Status status = FromCairo(cairo_surface_status(source.Get())); status != Ok)
        return status;
    const bool nearest = interpolation_ == InterpolationModeNearestNeighbor;
    return Render(dc_, image_ ? &image_->pixels_ : nullptr, image_ ? image_->width_ : 0, image_ ? image_->height_ : 0,
                  [&](cairo_t* cr) {
                      // The clip is needed because the paint below covers everything it may, and
                      // the padded pattern has no outer edge.
                      cairo_rectangle(cr, dest.X, dest.Y, dest.Width, dest.Height);
                      cairo_clip(cr);
                      cairo_translate(cr, dest.X, dest.Y);
                      // Maps the source rectangle onto `dest`: a 50-wide source from sourceX 5
                      // drawn 100 wide at X 10 is scaled by 2, so source column 5 starts at 10 and
                      // column 55 would start at 110.
                      cairo_scale(cr, static_cast<double>(dest.Width) / sourceWidth,
                                  static_cast<double>(dest.Height) / sourceHeight);
                      cairo_set_source_surface(cr, source.Get(), -sourceX, -sourceY);
                      cairo_pattern_t* pattern = cairo_get_source(cr);
                      cairo_pattern_set_filter(pattern, nearest ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
                      // Repeats the border pixels outwards; otherwise bilinear filtering would mix
                      // transparency into the edges of a scaled picture.
                      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
                      cairo_paint(cr);
                  });
}

} // namespace Gdiplus
