#pragma once

#include <libtamberly/TrackViewPortImpl.h>

#include <boost/shared_ptr.hpp>

namespace libtamberly {

class CAmplitudeThreadsPool;

namespace math {
class CAmplitudeCalculatorImpl;
}

/// The waveform of an audio track, or of a recording.
class CAudioTrackViewPort : public CTrackViewPortImpl {
public:
    /// `pool` (null for a recording's calculator) gets the calculator back
    /// when the view port goes.
    CAudioTrackViewPort(CTracksBitmapsCollection& bitmaps,
                        const boost::shared_ptr<math::CAmplitudeCalculatorImpl>& calculator,
                        CAmplitudeThreadsPool* pool);
    ~CAudioTrackViewPort() override;

    bool DrawContent(CDC& dc, const RECT& rect, std::uint32_t time) override;

private:
    boost::shared_ptr<math::CAmplitudeCalculatorImpl> calculator_;
    CAmplitudeThreadsPool* pool_;
};

} // namespace libtamberly
