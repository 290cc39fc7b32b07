#pragma once

#include <mfc/gdi_object.h>

#include <cstddef>

namespace libtamberly {

/// A bitmap that keeps its collection's count of live bitmaps: one more while
/// it exists.
class CCountedBitmap : public CBitmap {
public:
    explicit CCountedBitmap(std::size_t& liveCount) : liveCount_(liveCount) { ++liveCount_; }
    ~CCountedBitmap() override { --liveCount_; }

private:
    std::size_t& liveCount_;
};

} // namespace libtamberly
