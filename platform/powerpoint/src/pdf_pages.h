#pragma once

// The pages of a PDF, drawn with poppler. Used by one thread at a time.

#include <memory>
#include <string>

namespace poppler {
class document;
}

namespace ppt {

class CPdfPages {
public:
    /// Null when poppler cannot read the bytes as a PDF.
    static std::unique_ptr<CPdfPages> Load(std::string pdf);
    ~CPdfPages();
    CPdfPages(const CPdfPages&) = delete;
    CPdfPages& operator=(const CPdfPages&) = delete;

    int Count() const;
    /// Draws page `index` (from 0) into top-down 32-bit BGRA pixels of
    /// `width` x `height`: as large as fits with the page's own aspect,
    /// centred, black around it. False for a page that is not there or that
    /// poppler cannot draw, leaving the pixels as they were.
    bool Draw(int index, void* bits, int width, int height, int stride) const;

private:
    explicit CPdfPages(std::unique_ptr<poppler::document> document);

    std::unique_ptr<poppler::document> document_;
};

} // namespace ppt
