#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

namespace libtamberly {

class CTrackBitmap;

/// The view ports' cached bitmaps of one timeline window, at most 1000 alive:
/// a new one pushes out the oldest, which its view port simply paints again
/// at its next paint. Interface thread only.
class CTracksBitmapsCollection {
public:
    static constexpr std::size_t kLimit = 1000;

    CTracksBitmapsCollection();
    ~CTracksBitmapsCollection();
    CTracksBitmapsCollection(const CTracksBitmapsCollection&) = delete;
    CTracksBitmapsCollection& operator=(const CTracksBitmapsCollection&) = delete;

    /// A new id for a view port; never 0.
    std::uint32_t NewId() { return ++lastId_; }
    /// A new entry at the front, pushing out the oldest at the limit.
    CTrackBitmap& Add(std::uint32_t id);
    /// Id 0 gives a shared empty entry; a missing id is added. The reference
    /// is valid until the entry is removed or pushed out.
    CTrackBitmap& Get(std::uint32_t id);
    void Remove(std::uint32_t id);
    /// Drops every entry (a new presentation).
    void Clear();
    std::size_t GetLiveCount() const { return liveCount_; }
    std::size_t GetEntryCount() const { return entries_.size(); }

private:
    std::size_t liveCount_ = 0;
    // The empty entry is not one of the live bitmaps the limit counts.
    std::size_t emptyCount_ = 0;
    std::uint32_t lastId_ = 0;
    std::unique_ptr<CTrackBitmap> empty_;
    std::deque<std::unique_ptr<CTrackBitmap>> entries_;
};

} // namespace libtamberly
