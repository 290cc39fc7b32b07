/*
 * Draws an audio track's waveform from a shared calculator and gives up its use of that calculator
 * when destroyed. The pool pointer is not owned, so the pool must outlive the view port.
 */
#include <libtamberly/AudioTrackViewPort.h>

#include <libtamberly/AmplitudeCalculatorImpl.h>
#include <libtamberly/AmplitudeThreadsPool.h>

#include <mfc/dc.h>

namespace libtamberly {

CAudioTrackViewPort::CAudioTrackViewPort(CTracksBitmapsCollection& bitmaps,
                                         const boost::shared_ptr<math::CAmplitudeCalculatorImpl>& calculator,
                                         CAmplitudeThreadsPool* pool)
    : CTrackViewPortImpl(bitmaps), calculator_(calculator), pool_(pool)
{
}

CAudioTrackViewPort::~CAudioTrackViewPort()
{
    // Gives back the one entry that GetCalculator or Submit added for this view port.
    if (pool_ && calculator_)
        pool_->Release(calculator_);
}

bool CAudioTrackViewPort::DrawContent(CDC& dc, const RECT& rect, std::uint32_t time)
{
    // Without a calculator the plain background counts as finished content, hence true.
    if (!calculator_) {
        dc.FillSolidRect(&rect, GetStyle().background);
        return true;
    }
    return DrawWaveform(*calculator_, dc, rect, time);
}

} // namespace libtamberly
