#pragma once

#include <com/unknown.h>

namespace libmedia {

/// The volume filter's own interface.
struct IVolumeChangeDirectShow : IUnknown {
    /// Any factor is taken (0, above 1, negative); one that is not finite counts as 0.
    virtual HRESULT SetVolume(double factor) = 0;
    virtual HRESULT GetVolume(double* factor) = 0;

protected:
    ~IVolumeChangeDirectShow() = default;
};

} // namespace libmedia

COM_DECLARE_UUID(libmedia::IVolumeChangeDirectShow, "6E1D2B3A-51C4-4F0B-9C6D-2A7E8B41D9C5")
