#pragma once

#include <libtamberly/CountedBitmap.h>

#include <win32/geometry.h>

#include <cstdint>

namespace libtamberly {

/// The cached picture of one view port: the content bitmap, what it covers
/// (the media time at its left edge, the scale and the rectangle), and an
/// output bitmap of the same size on which the painter draws its overlays,
/// so that the content stays clean.
class CTrackBitmap {
public:
    CTrackBitmap(std::uint32_t id, std::size_t& liveCount) : id_(id), content_(liveCount) {}
    CTrackBitmap(const CTrackBitmap&) = delete;
    CTrackBitmap& operator=(const CTrackBitmap&) = delete;

    std::uint32_t GetId() const { return id_; }
    /// Makes both bitmaps anew (32 bits per pixel) when the size exceeds the
    /// kept one in either direction, which also forgets what was cached.
    /// False when they cannot be made.
    bool EnsureSize(int width, int height);
    /// Throws std::logic_error "can't get uninitialized bitmap" before EnsureSize made it.
    CBitmap& GetContent();
    CBitmap& GetOutput();
    bool IsMade() const { return content_.GetSafeHandle() != nullptr; }

    std::uint32_t GetStartTime() const { return startTime_; }
    std::uint32_t GetScale() const { return scale_; }
    /// Empty when nothing valid is cached.
    const RECT& GetCachedRect() const { return cachedRect_; }
    void SetCached(const RECT& rect, std::uint32_t startTime, std::uint32_t scale);
    void Forget() { cachedRect_ = RECT{0, 0, 0, 0}; }

private:
    std::uint32_t id_;
    std::uint32_t startTime_ = 0;
    std::uint32_t scale_ = 0;
    RECT cachedRect_{0, 0, 0, 0};
    CCountedBitmap content_;
    CBitmap output_;
};

} // namespace libtamberly
