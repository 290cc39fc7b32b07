#pragma once

#include <libtamberly/ITrackViewPort.h>

#include <cstdint>

namespace libtamberly {

class CTrackBitmap;
class CTracksBitmapsCollection;

namespace math {
class IAmplitudeCalculator;
}

/// Keeps a view port's picture in the bitmaps collection and repaints only
/// what a scroll uncovers; the kinds paint their content (DrawContent).
class CTrackViewPortImpl : public ITrackViewPort {
public:
    /// The collection outlives the view port, which removes its entry when it goes.
    explicit CTrackViewPortImpl(CTracksBitmapsCollection& bitmaps);
    ~CTrackViewPortImpl() override;
    CTrackViewPortImpl(const CTrackViewPortImpl&) = delete;
    CTrackViewPortImpl& operator=(const CTrackViewPortImpl&) = delete;

    bool IsDirty() const override { return dirty_; }
    void SetStyle(const STrackViewPortStyle& style) override;
    CBitmap* Draw(CDC& dc, const RECT& rect, std::uint32_t startTime, std::uint32_t scale) override;
    ERedrawKind GetRedrawKind(const RECT& rect, std::uint32_t startTime, std::uint32_t scale) override;
    CBitmap* GetOutput() override;

    const STrackViewPortStyle& GetStyle() const { return style_; }
    std::uint32_t GetBitmapId() const { return bitmapId_; }

protected:
    /// The cached picture's media time at its left edge and its scale, for DrawContent.
    std::uint32_t GetCachedTime() const { return time_; }
    std::uint32_t GetScale() const { return scale_; }
    /// Fills the rectangle with the style's background and draws, for each of
    /// its columns, the calculator's peak there as a line up from the bottom;
    /// false while the peaks are still being computed.
    bool DrawWaveform(math::IAmplitudeCalculator& calculator, CDC& dc, const RECT& rect, std::uint32_t time) const;

private:
    std::uint32_t time_ = 0;
    std::uint32_t scale_ = 0;
    bool dirty_ = true;
    CTracksBitmapsCollection* bitmaps_;
    std::uint32_t bitmapId_;
    STrackViewPortStyle style_;
};

} // namespace libtamberly
