#pragma once

#include <libtamberly/ITrackViewPort.h>

class CBitmap;
class CPen;

namespace libtamberly {

class CTransparentBitmap;

/// The pens, images and styles a track row's painters share.
class ITrackObjects {
public:
    /// The edge handle image, normal and hot.
    virtual CBitmap& GetHandle() = 0;
    virtual CBitmap& GetHotHandle() = 0;
    /// 1 px, 0x908F8D.
    virtual CPen& GetGreyPen() = 0;
    /// The locked volume line: 6 on, 4 off, 0x908F8D.
    virtual CPen& GetDashedPen() = 0;
    virtual CPen& GetBlackPen() = 0;
    virtual CTransparentBitmap& GetVolumeHandle() = 0;
    virtual CTransparentBitmap& GetHotVolumeHandle() = 0;
    virtual const STrackViewPortStyle& GetStyle() const = 0;
    virtual const STrackViewPortStyle& GetSelectedStyle() const = 0;
    virtual ~ITrackObjects() = default;
};

} // namespace libtamberly
