#pragma once

#include <libmedia/IVolumeChangeDirectShow.h>

#include <dshow/transform.h>

#include <atomic>
#include <cstdint>

namespace libmedia {

/// Multiplies every PCM sample passing through by a linear factor, in place.
/// Transform runs on the upstream streaming thread; the factor may be set
/// from any thread and takes effect from the next sample.
class CVolumeChangeDirectShow : public CTransInPlaceFilter, public IVolumeChangeDirectShow {
public:
    explicit CVolumeChangeDirectShow(HRESULT* result);

    DECLARE_IUNKNOWN
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;

    HRESULT SetVolume(double factor) override;
    HRESULT GetVolume(double* factor) override;

    /// 8, 16 or 32-bit integer PCM, plain or extensible; VFW_E_TYPE_NOT_ACCEPTED otherwise.
    HRESULT CheckInputType(const CMediaType* type) override;
    HRESULT SetMediaType(PIN_DIRECTION direction, const CMediaType* type) override;
    HRESULT Transform(IMediaSample* sample) override;

    /// Scales `size` bytes of samples of `bytesPerSample` bytes, saturating;
    /// other widths are left alone.
    static void Scale(std::uint8_t* data, std::int32_t size, int bytesPerSample, double factor);

private:
    std::atomic<double> volume_{1.0};
    std::uint16_t bytesPerSample_ = 0;
};

} // namespace libmedia
