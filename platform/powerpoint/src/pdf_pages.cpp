/*
 * Opens a PDF held in memory and draws single pages of it into a caller's pixel buffer. Load hands
 * the bytes to poppler and wraps the document, and Draw then fits a page into the buffer, renders
 * it and copies it between black borders. Draw makes its checks and the rendering before it
 * touches the buffer, so a failure leaves the old picture in place.
 */
#include "pdf_pages.h"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ppt {

namespace {

// Page sizes come in points while the renderer takes dots per inch.
constexpr double kPointsPerInch = 72;
constexpr std::uint32_t kBlack = 0xFF000000;

} // namespace

std::unique_ptr<CPdfPages> CPdfPages::Load(std::string pdf)
{
    // The string is released before the parsing, so that two copies of a large PDF are not held
    // during it.
    poppler::byte_array bytes(pdf.begin(), pdf.end());
    pdf.clear();
    pdf.shrink_to_fit();
    // The document takes the bytes over.
    std::unique_ptr<poppler::document> document(poppler::document::load_from_data(&bytes));
    // A locked document needs a password before its pages can be used.
    if (!document || document->is_locked())
        return nullptr;
    return std::unique_ptr<CPdfPages>(new CPdfPages(std::move(document)));
}

CPdfPages::CPdfPages(std::unique_ptr<poppler::document> document) : document_(std::move(document)) {}

// Defined here because the header only declares poppler::document, and unique_ptr needs the full
// type to delete it.
CPdfPages::~CPdfPages() = default;

int CPdfPages::Count() const
{
    return document_->pages();
}

bool CPdfPages::Draw(int index, void* bits, int width, int height, int stride) const
{
    if (index < 0 || index >= Count() || width <= 0 || height <= 0)
        return false;
    std::unique_ptr<poppler::page> page(document_->create_page(index));
    if (!page)
        return false;
    const poppler::rectf box = page->page_rect();
    if (!(box.width() > 0 && box.height() > 0))
        return false;
    // The smaller ratio lets both sides fit. A page of 720 x 540 in 1920 x 1080 has ratios of 2.67
    // and 2, so it is drawn 1440 x 1080.
    const double scale = std::min(width / box.width(), height / box.height());
    // The clamp keeps a very narrow page at least one pixel wide, and rounding from passing the
    // buffer's edge.
    const int drawnWidth = std::clamp(static_cast<int>(std::lround(box.width() * scale)), 1, width);
    const int drawnHeight = std::clamp(static_cast<int>(std::lround(box.height() * scale)), 1, height);

    poppler::page_renderer renderer;
    renderer.set_render_hint(poppler::page_renderer::antialiasing);
    renderer.set_render_hint(poppler::page_renderer::text_antialiasing);
    renderer.set_image_format(poppler::image::format_argb32);
    // Each axis at its own resolution, so that the page fills whole pixels.
    const poppler::image image =
        renderer.render_page(page.get(), kPointsPerInch * drawnWidth / box.width(),
                             kPointsPerInch * drawnHeight / box.height(), 0, 0, drawnWidth, drawnHeight);
    if (!image.is_valid() || image.format() != poppler::image::format_argb32 || image.width() < drawnWidth ||
        image.height() < drawnHeight)
        return false;

    auto* rows = static_cast<unsigned char*>(bits);
    // The stride counts bytes, so the row is found before the cast to pixels.
    for (int y = 0; y < height; ++y)
        std::fill_n(reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride), width, kBlack);
    // In the 1920 x 1080 example this leaves 240 columns on the left and none above. An odd
    // remainder puts the extra pixel on the right or at the bottom.
    const int left = (width - drawnWidth) / 2;
    const int top = (height - drawnHeight) / 2;
    // poppler's ARGB32 is a native 32-bit 0xAARRGGBB: the bytes of a BGRA pixel here.
    for (int y = 0; y < drawnHeight; ++y)
        std::memcpy(rows + static_cast<std::ptrdiff_t>(top + y) * stride + left * 4,
                    image.const_data() + static_cast<std::ptrdiff_t>(y) * image.bytes_per_row(),
                    static_cast<std::size_t>(drawnWidth) * 4);
    return true;
}

} // namespace ppt
